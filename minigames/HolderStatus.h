#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

// What a holder takes; only Jean changes anything (the jeans holders' neighbours take touches).
enum class HolderStatus {
  Shoes = 0,
  Dress = 1,
  Gift = 2,
  HandBag = 3,
  Tshirt = 4,
  Belt = 5,
  Null = 6,
  Jean = 7
};
ZARQ_ENUM(HolderStatus, {"Shoes", 0}, {"Dress", 1}, {"Gift", 2}, {"HandBag", 3}, {"Tshirt", 4},
          {"Belt", 5}, {"Null", 6}, {"Jean", 7});

}  // namespace zarq
