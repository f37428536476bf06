#pragma once
// The pair search of the physics service: which colliders' bounds overlap.
//
// The ground plane (x, z) is cut into square columns a few times the typical collider's width,
// and each collider is filed under the column of its bounds' low corner. A collider spanning
// at most two columns along x and along z can then only meet colliders filed in the eight
// columns around its own. The files are kept in one array sorted by column, x major, so that
// the columns a collider needs are two runs of the array found by cursors that only move
// forward. Colliders move little between steps, so the array is re-sorted by insertion from
// the last step's order. The work grows with the number of colliders, not with the number of
// pairs of them. Height is left to the bounds test: colliders stacked high in one column are
// all tested against each other, which a game laid out on the ground hardly sees.
//
// A collider spanning more columns (a floor, a long wall) is tested apart: against the columns
// its bounds cover, or against every collider when that is cheaper. A few of those cost
// little, and columns made for them would crowd every small collider's neighbourhood.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsShapes.h"

namespace zarq {

// What a collider takes part in. Still solids never meet each other: nothing moves them apart
// and no event comes of it.
enum PairRole : std::uint8_t {
  kRoleNone = 0,  // left out of the search
  kRoleTrigger = 1,
  kRoleMovingSolid = 2,
  kRoleStillSolid = 4,
};

struct ProxyPair {
  std::uint32_t first;
  std::uint32_t second;
};

class Broadphase {
 public:
  // Proxies are numbered 0..count-1 by the service, which reports each change: a proxy added
  // at the end, or one removed with the last one moved into its place.
  void Added(std::uint32_t proxy);
  void Removed(std::uint32_t proxy, std::uint32_t last);

  // Every pair first < second whose bounds overlap (touching counts) and whose roles meet,
  // once each, replacing the contents of `pairs`. Allocation-free once the vectors have grown.
  void FindPairs(const Bounds* bounds, const std::uint8_t* roles, std::vector<ProxyPair>& pairs);
  float cellSize() const { return cellSize_; }

 private:
  struct Entry {
    std::uint64_t key;  // the packed column of the low corner; kAway when not filed
    std::uint32_t proxy;
  };

  void ChooseCellSize(double meanExponent);
  void FindSlots();
  std::int32_t Cell(float coordinate) const;
  void Sort();
  void SweepColumns(std::size_t filed, std::vector<ProxyPair>& pairs) const;
  void SweepLarge(const Bounds* bounds, const std::uint8_t* roles, std::size_t filed,
                  std::vector<ProxyPair>& pairs) const;

  std::vector<Entry> entries_;         // one per proxy, by column, then a sentinel
  std::vector<std::uint64_t> keyOf_;   // by proxy
  std::vector<std::uint32_t> slotOf_;  // where each proxy's entry is, when slotsKnown_
  bool slotsKnown_ = true;
  // The filed colliders' bounds and roles in the entries' order, so that the sweep reads
  // memory in order.
  std::vector<Bounds> boxes_;
  std::vector<std::uint8_t> roles_;
  std::vector<std::uint32_t> large_;
  int cellExponent_ = 0;
  bool cellChosen_ = false;
  double lastMeanExponent_ = 0.0;
  float cellSize_ = 1.0f;
  double inverseCell_ = 1.0;
};

}  // namespace zarq
