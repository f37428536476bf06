#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// The section of the level being played.
enum class GameSection { Running = 0, X1X2 = 1, ArrowReleased = 2 };
ZARQ_ENUM(GameSection, {"Running", 0}, {"X1X2", 1}, {"ArrowReleased", 2});

}  // namespace zarq
