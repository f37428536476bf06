#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// A jewel's colour as the costume objects are marked with it. The colour number that
// CostumeKeeper.ChangeColor takes is the game's jewel colour id instead (0 red, 1 green,
// 2 blue), as GameManager.jewelColorId counts them.
enum class JewelleryColor { Red = 0, Blue = 1, Green = 2 };
ZARQ_ENUM(JewelleryColor, {"Red", 0}, {"Blue", 1}, {"Green", 2});

}  // namespace zarq
