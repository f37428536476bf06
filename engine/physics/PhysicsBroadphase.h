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
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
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
  // Room for `count` proxies in all, so that joining up to there allocates nothing.
  void Reserve(std::size_t count);

  // A proxy's new bounds and role, or its new role alone. The search keeps what it was last
  // told: a collider that keeps still need not be reported. A proxy starts out of the search.
  inline void Place(std::uint32_t proxy, const Bounds& bounds, std::uint8_t role);
  inline void SetRole(std::uint32_t proxy, std::uint8_t role);
  // Entries lie in the sweep's order, not the proxies': a caller reporting many in a row
  // fetches a few ahead.
  void Prefetch(std::uint32_t proxy) const { __builtin_prefetch(&entries_[slotOf_[proxy]], 1); }

  // Every pair first < second whose bounds overlap (touching counts) and whose roles meet,
  // once each, replacing the contents of `pairs`. Allocation-free once the vectors have grown.
  void FindPairs(std::vector<ProxyPair>& pairs);
  float cellSize() const { return cellSize_; }

 private:
  // What the sweep reads of a proxy, kept in the sweep's order: filing needs no gather, and a
  // reported change is one write to wherever the proxy's entry is.
  // Four floats, compared at once. The bounds are kept as the high corner and the negated low
  // one, each padded with infinity, so that two overlap when the first's negated halves, the
  // other way round, are no greater than the second's: one comparison of each half.
  using Float4 = float __attribute__((vector_size(16)));
  using Int4 = std::int32_t __attribute__((vector_size(16)));
  struct Entry {
    std::uint64_t key;  // the packed column of the low corner, or kLarge, or kAway
    std::uint32_t proxy;
    std::uint8_t role;
    std::int8_t exponent;  // of the width, or kUnsized: what the typical width is made of
    Float4 high;           // max.x, max.y, max.z, infinity
    Float4 negatedLow;     // -min.x, -min.y, -min.z, infinity
    Bounds bounds() const {
      return {{-negatedLow[0], -negatedLow[1], -negatedLow[2]}, {high[0], high[1], high[2]}};
    }
    void SetBounds(const Bounds& box) {
      constexpr float kOpen = std::numeric_limits<float>::infinity();
      high = Float4{box.max.x, box.max.y, box.max.z, kOpen};
      negatedLow = Float4{-box.min.x, -box.min.y, -box.min.z, kOpen};
    }
  };
  static constexpr std::uint64_t kAway = ~std::uint64_t{0};  // left out
  static constexpr std::uint64_t kLarge = kAway - 1;         // spans more than two columns
  static constexpr std::int8_t kUnsized = -128;

  inline void File(Entry& entry);
  void ChooseCellSize(double meanExponent);
  std::int32_t Cell(float coordinate) const;
  void Refile();
  void Sort();
  void SweepColumns(std::size_t filed, std::vector<ProxyPair>& pairs) const;
  void SweepLarge(std::size_t filed, std::size_t large, std::vector<ProxyPair>& pairs) const;

  std::vector<Entry> entries_;         // by key, then two sentinels during a search
  std::vector<std::uint32_t> slotOf_;  // where each proxy's entry is
  std::size_t gone_ = 0;               // entries of removed proxies, swept out at the search
  // The typical width, as the sum of the filed proxies' width exponents over their count.
  long exponentSum_ = 0;
  long sized_ = 0;
  int cellExponent_ = 0;
  bool cellChosen_ = false;
  float cellSize_ = 1.0f;
  double inverseCell_ = 1.0;
};

inline std::int32_t Broadphase::Cell(float coordinate) const {
  // Far-away coordinates share the outermost columns rather than overflow; so does NaN. In
  // double and biased positive, truncation is the floor, with no branch.
  constexpr double kLimit = 1 << 30;  // leaves room for the neighbours' offsets
  constexpr double kFloorBias = 4.0 * kLimit;
  double scaled = static_cast<double>(coordinate) * inverseCell_;
  scaled = scaled < kLimit ? scaled : kLimit;
  scaled = scaled > -kLimit ? scaled : -kLimit;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(scaled + kFloorBias) -
                                   static_cast<std::int64_t>(kFloorBias));
}

inline void Broadphase::File(Entry& entry) {
  exponentSum_ -= entry.exponent == kUnsized ? 0 : entry.exponent;
  sized_ -= entry.exponent != kUnsized;
  entry.exponent = kUnsized;
  if (!entry.role) {
    entry.key = kAway;
    return;
  }
  const Bounds box = entry.bounds();
  const float width = std::max(box.max.x - box.min.x, box.max.z - box.min.z);
  if (width >= 1e-6f && width < 1e30f) {
    // The binary exponent of a positive, normal float.
    entry.exponent = static_cast<std::int8_t>(
        static_cast<int>((std::bit_cast<std::uint32_t>(width) >> 23) & 0xffu) - 127);
    exponentSum_ += entry.exponent;
    ++sized_;
  }
  const std::int32_t x = Cell(box.min.x), z = Cell(box.min.z);
  // No wider than a column: two columns at most, without looking.
  if (!(width <= cellSize_) && (Cell(box.max.x) - x > 1 || Cell(box.max.z) - z > 1)) {
    entry.key = kLarge;
    return;
  }
  // 32 bits an axis, x high, so that sorting by key sorts by x, then z.
  constexpr std::int64_t kBias = std::int64_t{1} << 31;
  entry.key = static_cast<std::uint64_t>(x + kBias) << 32 | static_cast<std::uint64_t>(z + kBias);
}

inline void Broadphase::Place(std::uint32_t proxy, const Bounds& bounds, std::uint8_t role) {
  Entry& entry = entries_[slotOf_[proxy]];
  entry.SetBounds(bounds);
  entry.role = role;
  File(entry);
}

inline void Broadphase::SetRole(std::uint32_t proxy, std::uint8_t role) {
  Entry& entry = entries_[slotOf_[proxy]];
  entry.role = role;
  File(entry);
}

}  // namespace zarq
