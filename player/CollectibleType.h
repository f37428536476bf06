#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// The kind of a pick-up on the track.
enum class CollectibleType { Dollar = 0, Gem = 1, Coin = 2, Key = 3 };
ZARQ_ENUM(CollectibleType, {"Dollar", 0}, {"Gem", 1}, {"Coin", 2}, {"Key", 3});

}  // namespace zarq
