#pragma once
// A path over a walkable area: its corners from the start to the end, and whether it reaches the
// point asked for (Complete), stops at the reachable point nearest to it (Partial), or was not
// found at all (Invalid: no walkable ground).
#include <vector>

#include "engine/content/FieldCodec.h"

namespace zarq {

enum class NavPathStatus { Complete, Partial, Invalid };
ZARQ_ENUM(NavPathStatus, {"Complete", 0}, {"Partial", 1}, {"Invalid", 2});

// Room for the corners of most paths: a holder of paths found every few frames reserves it, so
// that finding one allocates nothing.
constexpr std::size_t kPathCornerRoom = 32;

struct NavPath {
  std::vector<Vec3> corners;
  NavPathStatus status = NavPathStatus::Invalid;

  // Along the corners, from corner `from` on.
  float Length(std::size_t from = 0) const;
  static void Describe(RecordBuilder<NavPath>& record);
};

}  // namespace zarq
