#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// Which currency the level-end offer doubles.
enum class LevelEndOfferType { Coin = 0, Gem = 1 };
ZARQ_ENUM(LevelEndOfferType, {"Coin", 0}, {"Gem", 1});

}  // namespace zarq
