#pragma once
#include "engine/core/Math.h"

namespace zarq {

struct Utilitiess {
  // Distance in the ground plane: heights are ignored.
  static float Distance(Vec3 from, Vec3 to) { return GroundDistance(from, to); }
  // The game treats the device as always online.
  static bool InternetStatus() { return true; }
};

}  // namespace zarq
