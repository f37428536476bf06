#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// The role of a beauty run's trigger volume: warn of an obstacle ahead, clear the warning, or
// take what it meets out of the track (and end the run on the final item).
enum class TriggerType { Input = 0, Output = 1, Last = 2 };
ZARQ_ENUM(TriggerType, {"Input", 0}, {"Output", 1}, {"Last", 2});

}  // namespace zarq
