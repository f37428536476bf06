#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// How a pick-up is collected: `Automatic` flies to its collector by itself, `WithPlayer` reacts
// when the runner touches it, `running` does nothing.
enum class CollectType { Automatic = 0, WithPlayer = 1, running = 2 };
ZARQ_ENUM(CollectType, {"Automatic", 0}, {"WithPlayer", 1}, {"running", 2});

}  // namespace zarq
