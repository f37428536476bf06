#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// What a selected item is, and what a holder takes (`HolderStatus` has the same members).
enum class Clothes {
  Shoes = 0,
  Dress = 1,
  Gift = 2,
  HandBag = 3,
  Tshirt = 4,
  Belt = 5,
  Null = 6,
  Jean = 7
};
ZARQ_ENUM(Clothes, {"Shoes", 0}, {"Dress", 1}, {"Gift", 2}, {"HandBag", 3}, {"Tshirt", 4},
          {"Belt", 5}, {"Null", 6}, {"Jean", 7});

}  // namespace zarq
