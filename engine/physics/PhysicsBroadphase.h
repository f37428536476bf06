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

namespace broadphase {
using Float4 = float __attribute__((vector_size(16)));
using Int4 = std::int32_t __attribute__((vector_size(16)));
}  // namespace broadphase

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

  class Batch;
  // A proxy's new bounds and role, or its new role alone. The search keeps what it was last
  // told: a collider that keeps still need not be reported. A proxy starts out of the search.
  // Many reports in a row go through a Batch.
  inline void Place(std::uint32_t proxy, const Bounds& bounds, std::uint8_t role);
  inline void SetRole(std::uint32_t proxy, std::uint8_t role);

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
  using Float4 = broadphase::Float4;
  using Int4 = broadphase::Int4;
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
  float inverseCell_ = 1.0f;
};

// Reports of many proxies in a row, as the service places its colliders every step. What
// filing reads is held here rather than in the search, where every byte written to an entry
// would make it be read again, and the typical width's sums go back when the batch ends. The
// search must not be searched, grown or told anything else while a batch is open.
class Broadphase::Batch {
 public:
  explicit Batch(Broadphase& search)
      : search_(search),
        entries_(search.entries_.data()),
        slotOf_(search.slotOf_.data()),
        cellSize_(search.cellSize_),
        inverseCell_(search.inverseCell_) {}
  ~Batch() {
    search_.exponentSum_ += exponentSum_;
    search_.sized_ += sized_;
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  void Place(std::uint32_t proxy, const Bounds& bounds, std::uint8_t role) {
    Entry& entry = entries_[slotOf_[proxy]];
    entry.SetBounds(bounds);
    entry.role = role;
    File(entry);
  }
  // An unturned box by its centre and half size in lanes x, y, z (the fourth is not read):
  // the same bounds as Place's of {center - half, center + half}, four lanes at once.
  void PlaceBox(std::uint32_t proxy, Float4 center, Float4 half, std::uint8_t role) {
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    constexpr Int4 kLast{0, 0, 0, -1};
    const Float4 open{kOpen, kOpen, kOpen, kOpen};
    const auto pad = [&](Float4 lanes) {
      return std::bit_cast<Float4>((std::bit_cast<Int4>(lanes) & ~kLast) |
                                   (std::bit_cast<Int4>(open) & kLast));
    };
    // Rounding is even about zero: half - center is -(center - half), bit for bit.
    const Float4 high = pad(center + half), negatedLow = pad(half - center);
    Entry& entry = entries_[slotOf_[proxy]];
    entry.high = high;
    entry.negatedLow = negatedLow;
    entry.role = role;
    File(entry, negatedLow, high);
  }
  void SetRole(std::uint32_t proxy, std::uint8_t role) {
    Entry& entry = entries_[slotOf_[proxy]];
    entry.role = role;
    File(entry);
  }
  // Entries lie in the sweep's order, not the proxies': a caller reporting many in a row
  // fetches a few ahead. An entry may straddle two lines.
  void Prefetch(std::uint32_t proxy) const {
    const char* entry = reinterpret_cast<const char*>(&entries_[slotOf_[proxy]]);
    __builtin_prefetch(entry, 1);
    __builtin_prefetch(entry + sizeof(Entry) - 1, 1);
  }
  void File(Entry& entry) { File(entry, entry.negatedLow, entry.high); }
  // With the entry's bounds as just stored, not read back.
  inline void File(Entry& entry, Float4 negatedLow, Float4 high);

 private:
  Broadphase& search_;
  Entry* entries_;
  const std::uint32_t* slotOf_;
  float cellSize_;
  float inverseCell_;
  long exponentSum_ = 0;  // changes to the search's sums
  long sized_ = 0;
};

namespace broadphase {

// The columns of four coordinates at once, for columns `1 / inverseCell` wide. The width is a
// power of two, so the scaling is exact in float. Far-away coordinates share the outermost
// columns rather than overflow, and so does NaN (it fails the first comparison); the floor is
// the truncation, one less where that rounded up.
inline Int4 Cells(Float4 coordinates, float inverseCell) {
  constexpr float kLimit = 1 << 30;  // leaves room for the neighbours' offsets
  const auto select = [](Int4 where, Float4 yes, Float4 no) {
    return std::bit_cast<Float4>((std::bit_cast<Int4>(yes) & where) |
                                 (std::bit_cast<Int4>(no) & ~where));
  };
  const Float4 high{kLimit, kLimit, kLimit, kLimit};
  Float4 scaled = coordinates * Float4{inverseCell, inverseCell, inverseCell, inverseCell};
  scaled = select(scaled < high, scaled, high);
  scaled = select(scaled > -high, scaled, -high);
  const Int4 truncated = __builtin_convertvector(scaled, Int4);
  return truncated + (__builtin_convertvector(truncated, Float4) > scaled);
}

}  // namespace broadphase

inline std::int32_t Broadphase::Cell(float coordinate) const {
  return broadphase::Cells(broadphase::Float4{coordinate, 0.0f, 0.0f, 0.0f}, inverseCell_)[0];
}

inline void Broadphase::Batch::File(Entry& entry, Float4 negatedLow, Float4 high) {
  std::int8_t exponent = kUnsized;
  if (!entry.role) {
    entry.key = kAway;
  } else {
    const Float4 low = -negatedLow;
    const Float4 extent = high + negatedLow;  // max - min, exactly
    const float width = extent[0] < extent[2] ? extent[2] : extent[0];
    if (width >= 1e-6f && width < 1e30f)  // The binary exponent of a positive, normal float.
      exponent = static_cast<std::int8_t>(
          static_cast<int>((std::bit_cast<std::uint32_t>(width) >> 23) & 0xffu) - 127);
    // Low x, low z, high x, high z.
    const Int4 cells =
        broadphase::Cells(__builtin_shufflevector(low, high, 0, 2, 4, 6), inverseCell_);
    // No wider than a column: two columns at most, without looking.
    if (!(width <= cellSize_) && (cells[2] - cells[0] > 1 || cells[3] - cells[1] > 1)) {
      entry.key = kLarge;
    } else {
      // 32 bits an axis, x high, so that sorting by key sorts by x, then z.
      constexpr std::uint32_t kBias = std::uint32_t{1} << 31;
      entry.key = std::uint64_t{static_cast<std::uint32_t>(cells[0]) ^ kBias} << 32 |
                  (static_cast<std::uint32_t>(cells[1]) ^ kBias);
    }
  }
  // A collider keeps its size from step to step: the sums rarely change.
  if (exponent != entry.exponent) {
    exponentSum_ +=
        (exponent == kUnsized ? 0 : exponent) - (entry.exponent == kUnsized ? 0 : entry.exponent);
    sized_ += (exponent != kUnsized) - (entry.exponent != kUnsized);
    entry.exponent = exponent;
  }
}

inline void Broadphase::Place(std::uint32_t proxy, const Bounds& bounds, std::uint8_t role) {
  Batch(*this).Place(proxy, bounds, role);
}

inline void Broadphase::SetRole(std::uint32_t proxy, std::uint8_t role) {
  Batch(*this).SetRole(proxy, role);
}

}  // namespace zarq
