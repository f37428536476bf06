#include "engine/physics/PhysicsBroadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace zarq {
namespace {

// Columns are packed 32 bits an axis, x high, so that sorting by key sorts by x, then z.
constexpr std::int64_t kCellBias = std::int64_t{1} << 31;
constexpr std::int32_t kCellLimit = (1 << 30);  // leaves room for the neighbours' offsets
constexpr std::uint64_t kDz = 1;
constexpr std::uint64_t kDx = std::uint64_t{1} << 32;
constexpr std::uint64_t kAway = std::numeric_limits<std::uint64_t>::max();
constexpr double kFloorBias = 4.0 * kCellLimit;
constexpr std::uint32_t kGone = std::numeric_limits<std::uint32_t>::max();

// Columns twice the typical width: the typical ones span two at most, and few are left over.
constexpr int kCellScale = 1;

std::uint64_t Pack(std::int32_t x, std::int32_t z) {
  return static_cast<std::uint64_t>(x + kCellBias) << 32 |
         static_cast<std::uint64_t>(z + kCellBias);
}

bool Meet(std::uint8_t a, std::uint8_t b) {
  return a && b && ((a | b) & (kRoleTrigger | kRoleMovingSolid));
}

// The binary exponent of a positive, normal float.
int Exponent(float value) {
  return static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xffu) - 127;
}

}  // namespace

void Broadphase::Added(std::uint32_t proxy) {
  FindSlots();
  slotOf_.push_back(static_cast<std::uint32_t>(entries_.size()));
  entries_.push_back({kAway, proxy});
  keyOf_.push_back(kAway);
}

void Broadphase::Removed(std::uint32_t proxy, std::uint32_t last) {
  // The entry is only marked here, and swept out at the next search: a scene's worth of
  // colliders can go at once.
  FindSlots();
  entries_[slotOf_[proxy]].proxy = kGone;
  if (proxy != last) {
    entries_[slotOf_[last]].proxy = proxy;
    slotOf_[proxy] = slotOf_[last];
    keyOf_[proxy] = keyOf_[last];
  }
  slotOf_.pop_back();
  keyOf_.pop_back();
}

void Broadphase::FindSlots() {
  // Only colliders joining or leaving need them, so the search does not keep them up.
  if (slotsKnown_) return;
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].proxy != kGone) slotOf_[entries_[i].proxy] = static_cast<std::uint32_t>(i);
  slotsKnown_ = true;
}

std::int32_t Broadphase::Cell(float coordinate) const {
  // Far-away coordinates share the outermost columns rather than overflow; so does NaN. In
  // double and biased positive, truncation is the floor, with no branch.
  constexpr double kLimit = kCellLimit;
  double scaled = static_cast<double>(coordinate) * inverseCell_;
  scaled = scaled < kLimit ? scaled : kLimit;
  scaled = scaled > -kLimit ? scaled : -kLimit;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(scaled + kFloorBias) -
                                   static_cast<std::int64_t>(kFloorBias));
}

void Broadphase::ChooseCellSize(double meanExponent) {
  // The columns change only when the typical width moves well away from them: a change
  // re-sorts everything.
  const double wanted = meanExponent + kCellScale;
  if (cellChosen_ && std::abs(wanted - cellExponent_) <= 0.75) return;
  cellExponent_ = std::clamp(static_cast<int>(std::lround(wanted)), -30, 60);
  cellChosen_ = true;
  cellSize_ = std::ldexp(1.0f, cellExponent_);
  inverseCell_ = 1.0 / cellSize_;
}

void Broadphase::Sort() {
  // Insertion from last step's order, which is nearly right; past a budget of moves the
  // order was far off (new columns, many colliders back at once) and a full sort takes over.
  std::size_t budget = 8 * entries_.size() + 1024;
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    if (entries_[i - 1].key <= entries_[i].key) continue;
    const Entry moving = entries_[i];
    std::size_t j = i;
    while (j > 0 && entries_[j - 1].key > moving.key) {
      entries_[j] = entries_[j - 1];
      --j;
    }
    entries_[j] = moving;
    if (i - j > budget) {
      std::sort(entries_.begin(), entries_.end(),
                [](const Entry& a, const Entry& b) { return a.key < b.key; });
      return;
    }
    budget -= i - j;
  }
}

void Broadphase::FindPairs(const Bounds* bounds, const std::uint8_t* roles,
                           std::vector<ProxyPair>& pairs) {
  pairs.clear();
  large_.clear();
  if (entries_.size() != keyOf_.size())
    std::erase_if(entries_, [](const Entry& entry) { return entry.proxy == kGone; });
  // The columns follow the typical width, the mean binary exponent of the widths, which a
  // few huge floors do not drag up. It is measured while filing, for the next step.
  if (cellChosen_) ChooseCellSize(lastMeanExponent_);
  const float cell = cellSize_;
  long exponentSum = 0;  // in whole numbers, which need no conversion each
  long sized = 0;
  for (std::uint32_t proxy = 0; proxy < keyOf_.size(); ++proxy) {
    keyOf_[proxy] = kAway;
    if (!roles[proxy]) continue;
    const Bounds& box = bounds[proxy];
    const float width = std::max(box.max.x - box.min.x, box.max.z - box.min.z);
    if (width >= 1e-6f && width < 1e30f) {
      exponentSum += Exponent(width);
      ++sized;
    }
    const std::int32_t x = Cell(box.min.x), z = Cell(box.min.z);
    // No wider than a column: two columns at most, without looking.
    if (!(width <= cell) && (Cell(box.max.x) - x > 1 || Cell(box.max.z) - z > 1))
      large_.push_back(proxy);
    else
      keyOf_[proxy] = Pack(x, z);
  }
  if (sized) {
    lastMeanExponent_ = static_cast<double>(exponentSum) / static_cast<double>(sized);
    if (!cellChosen_) {
      // The very first search files everything again with columns that fit.
      ChooseCellSize(lastMeanExponent_);
      FindPairs(bounds, roles, pairs);
      return;
    }
  }
  // The entries are in column order and the proxies in joining order, so both gathers read all
  // over their arrays: a large scene's do not fit the nearest caches, so fetch ahead.
  constexpr std::size_t kAhead = 16;
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(&keyOf_[entries_[i + kAhead].proxy]);
    entries_[i].key = keyOf_[entries_[i].proxy];
  }
  Sort();
  slotsKnown_ = false;
  const auto filed = static_cast<std::size_t>(
      std::partition_point(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return entry.key != kAway; }) -
      entries_.begin());
  // One more of each past the filed ones, which meets nothing: the sweep looks one ahead.
  boxes_.resize(filed + 1);
  roles_.resize(filed + 1);
  for (std::size_t i = 0; i < filed; ++i) {
    if (i + kAhead < filed) __builtin_prefetch(&bounds[entries_[i + kAhead].proxy]);
    boxes_[i] = bounds[entries_[i].proxy];
    roles_[i] = roles[entries_[i].proxy];
  }
  boxes_[filed] = {};
  roles_[filed] = kRoleNone;
  // Two sentinels stop the cursors without a bounds check, looking one ahead.
  entries_.push_back({kAway, kGone});
  entries_.push_back({kAway, kGone});
  SweepColumns(filed, pairs);
  SweepLarge(bounds, roles, filed, pairs);
  entries_.resize(entries_.size() - 2);
}

void Broadphase::SweepColumns(std::size_t filed, std::vector<ProxyPair>& pairs) const {
  // For each filed collider, the columns after its own in key order: the rest of its column
  // and the next along z (one run from it), then the three next along x (a second run). The
  // runs end at the first key past them, the sentinel at the latest, and the second run's start
  // only moves forward.
  //
  // Most colliders of a spread-out scene meet none, and a branch whose answer depends on where
  // colliders happen to be is guessed wrong often: the second run's start moves by up to two
  // entries from keys read together, and the first entry of each run is tested without a
  // branch; loops are left for the rest, which are rarely entered.
  const Entry* const entry = entries_.data();
  const Bounds* const boxes = boxes_.data();
  const std::uint8_t* const roles = roles_.data();
  std::size_t farStart = 0;
  for (std::size_t a = 0; a < filed; ++a) {
    const std::uint64_t key = entry[a].key;
    const std::uint64_t farFrom = key + kDx - kDz;
    farStart += static_cast<std::size_t>(entry[farStart].key < farFrom) +
                static_cast<std::size_t>(entry[farStart + 1].key < farFrom);
    while (entry[farStart].key < farFrom) ++farStart;

    const std::uint8_t role = roles[a];
    const Bounds& box = boxes[a];
    auto meets = [&](std::size_t b, std::uint64_t last) {
      const Bounds& other = boxes[b];
      const std::uint8_t both = role | roles[b];
      return (entry[b].key <= last) & (role != 0) & (roles[b] != 0) &
             ((both & (kRoleTrigger | kRoleMovingSolid)) != 0) & (box.min.x <= other.max.x) &
             (other.min.x <= box.max.x) & (box.min.y <= other.max.y) & (other.min.y <= box.max.y) &
             (box.min.z <= other.max.z) & (other.min.z <= box.max.z);
    };
    auto take = [&](std::size_t b) {
      const std::uint32_t self = entry[a].proxy, other = entry[b].proxy;
      pairs.push_back(self < other ? ProxyPair{self, other} : ProxyPair{other, self});
    };
    auto run = [&](std::size_t from, std::uint64_t last) {
      if (meets(from, last)) take(from);
      for (std::size_t b = from + 1; entry[b].key <= last; ++b)
        if (meets(b, last)) take(b);
    };
    run(a + 1, key + kDz);
    run(farStart, key + kDx + kDz);
  }
}

void Broadphase::SweepLarge(const Bounds* bounds, const std::uint8_t* roles, std::size_t filed,
                            std::vector<ProxyPair>& pairs) const {
  for (std::size_t l = 0; l < large_.size(); ++l) {
    const std::uint32_t big = large_[l];
    const Bounds& box = bounds[big];
    const std::uint8_t role = roles[big];
    auto take = [&](std::uint32_t other) {
      pairs.push_back(big < other ? ProxyPair{big, other} : ProxyPair{other, big});
    };
    auto test = [&](std::size_t filedAt) {
      if (Meet(role, roles_[filedAt]) && box.Overlaps(boxes_[filedAt]))
        take(entries_[filedAt].proxy);
    };
    // A filed collider reaches from the column of its low corner into the next one.
    const std::int32_t x0 = Cell(box.min.x) - 1, x1 = Cell(box.max.x);
    const std::int32_t z0 = Cell(box.min.z) - 1, z1 = Cell(box.max.z);
    const auto begin = entries_.begin();
    const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(filed);
    if ((std::int64_t{x1} - x0 + 1) * 16 > static_cast<std::int64_t>(filed)) {
      for (std::size_t at = 0; at < filed; ++at) test(at);
    } else {
      for (std::int32_t x = x0; x <= x1; ++x) {
        const std::uint64_t high = Pack(x, z1);
        auto at =
            std::lower_bound(begin, end, Pack(x, z0),
                             [](const Entry& entry, std::uint64_t key) { return entry.key < key; });
        for (; at != end && at->key <= high; ++at) test(static_cast<std::size_t>(at - begin));
      }
    }
    for (std::size_t m = 0; m < l; ++m)
      if (Meet(role, roles[large_[m]]) && box.Overlaps(bounds[large_[m]])) take(large_[m]);
  }
}

}  // namespace zarq
