/*
 * Zombie states with fixed numbers, listed a second time as name and number pairs; a change to one
 * list needs the other.
 */
#pragma once
#include "engine/content/FieldCodec.h"

namespace zarq {

enum class ZombieState {
  idle = 0,
  Following = 1,
  Hit = 2,
  Attack = 3,
  Death = 4,
  Down = 5,
  Standing = 6,
  RunAway = 7,
  Wander = 8,
  Dancing = 9
};
ZARQ_ENUM(ZombieState, {"idle", 0}, {"Following", 1}, {"Hit", 2}, {"Attack", 3}, {"Death", 4},
          {"Down", 5}, {"Standing", 6}, {"RunAway", 7}, {"Wander", 8}, {"Dancing", 9});

}  // namespace zarq
