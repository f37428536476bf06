#include "engine/physics/PhysicsBroadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace zarq {
namespace {

// Columns are packed 32 bits an axis, x high (see File).
constexpr std::int64_t kCellBias = std::int64_t{1} << 31;
constexpr std::uint64_t kDz = 1;
constexpr std::uint64_t kDx = std::uint64_t{1} << 32;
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

}  // namespace

void Broadphase::Reserve(std::size_t count) {
  entries_.reserve(count + 2);
  slotOf_.reserve(count);
}

void Broadphase::Added(std::uint32_t proxy) {
  slotOf_.push_back(static_cast<std::uint32_t>(entries_.size()));
  // Away sorts last, so the order holds.
  entries_.push_back({kAway, proxy, kRoleNone, kUnsized, Float4{}, Float4{}});
}

void Broadphase::Removed(std::uint32_t proxy, std::uint32_t last) {
  // The entry is only marked here, and swept out at the next search: a scene's worth of
  // colliders can go at once.
  Entry& entry = entries_[slotOf_[proxy]];
  Batch(*this).SetRole(proxy, kRoleNone);
  entry.proxy = kGone;
  ++gone_;
  if (proxy != last) {
    entries_[slotOf_[last]].proxy = proxy;
    slotOf_[proxy] = slotOf_[last];
  }
  slotOf_.pop_back();
}

void Broadphase::ChooseCellSize(double meanExponent) {
  // The columns change only when the typical width moves well away from them: a change
  // re-sorts everything.
  const double wanted = meanExponent + kCellScale;
  if (cellChosen_ && std::abs(wanted - cellExponent_) <= 0.75) return;
  cellExponent_ = std::clamp(static_cast<int>(std::lround(wanted)), -30, 60);
  cellChosen_ = true;
  cellSize_ = std::ldexp(1.0f, cellExponent_);
  inverseCell_ = 1.0f / cellSize_;
  Refile();
}

void Broadphase::Refile() {
  {
    Batch batch(*this);
    for (Entry& entry : entries_) batch.File(entry);
  }
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  for (std::size_t i = 0; i < entries_.size(); ++i)
    slotOf_[entries_[i].proxy] = static_cast<std::uint32_t>(i);
}

void Broadphase::Sort() {
  // Insertion from last step's order, which is nearly right; past a budget of moves the
  // order was far off (many colliders back at once) and a full sort takes over.
  std::size_t budget = 8 * entries_.size() + 1024;
  Entry* const entry = entries_.data();
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    if (entry[i - 1].key <= entry[i].key) continue;
    const Entry moving = entry[i];
    std::size_t j = i;
    for (; j > 0 && entry[j - 1].key > moving.key; --j) {
      entry[j] = entry[j - 1];
      slotOf_[entry[j].proxy] = static_cast<std::uint32_t>(j);
    }
    entry[j] = moving;
    slotOf_[moving.proxy] = static_cast<std::uint32_t>(j);
    if (i - j > budget) {
      std::sort(entries_.begin(), entries_.end(),
                [](const Entry& a, const Entry& b) { return a.key < b.key; });
      for (std::size_t k = 0; k < entries_.size(); ++k)
        slotOf_[entry[k].proxy] = static_cast<std::uint32_t>(k);
      return;
    }
    budget -= i - j;
  }
}

void Broadphase::FindPairs(std::vector<ProxyPair>& pairs) {
  pairs.clear();
  if (gone_) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.proxy == kGone; });
    for (std::size_t i = 0; i < entries_.size(); ++i)
      slotOf_[entries_[i].proxy] = static_cast<std::uint32_t>(i);
    gone_ = 0;
  }
  // The columns follow the typical width, the mean binary exponent of the widths, which a
  // few huge floors do not drag up.
  if (sized_) ChooseCellSize(static_cast<double>(exponentSum_) / static_cast<double>(sized_));
  Sort();
  const auto keyBelow = [this](std::uint64_t key) {
    return static_cast<std::size_t>(
        std::partition_point(entries_.begin(), entries_.end(),
                             [key](const Entry& entry) { return entry.key < key; }) -
        entries_.begin());
  };
  const std::size_t filed = keyBelow(kLarge), large = keyBelow(kAway);
  // Two sentinels stop the cursors without a bounds check, looking one ahead; they meet
  // nothing.
  entries_.push_back({kAway, kGone, kRoleNone, kUnsized, Float4{}, Float4{}});
  entries_.push_back({kAway, kGone, kRoleNone, kUnsized, Float4{}, Float4{}});
  SweepColumns(filed, pairs);
  SweepLarge(filed, large, pairs);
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
  // branch, as is whether either run goes on past it: one branch on all four, rarely taken,
  // skips the collider that meets nothing, as most do.
  const Entry* const entry = entries_.data();
  std::size_t farStart = 0;
  for (std::size_t a = 0; a < filed; ++a) {
    const std::uint64_t key = entry[a].key;
    const std::uint64_t farFrom = key + kDx - kDz;
    farStart += static_cast<std::size_t>(entry[farStart].key < farFrom) +
                static_cast<std::size_t>(entry[farStart + 1].key < farFrom);
    while (entry[farStart].key < farFrom) ++farStart;

    const std::uint8_t role = entry[a].role;
    const Float4 low = -entry[a].negatedLow, negatedHigh = -entry[a].high;
    auto meets = [&](std::size_t b, std::uint64_t last) {
      const Int4 overlap = (low <= entry[b].high) & (negatedHigh <= entry[b].negatedLow);
      std::uint64_t halves[2];
      std::memcpy(halves, &overlap, sizeof halves);
      // Filed entries have a role; the sentinels and the large ones have keys past `last`.
      return (entry[b].key <= last) &
             (((role | entry[b].role) & (kRoleTrigger | kRoleMovingSolid)) != 0) &
             ((halves[0] & halves[1]) == ~std::uint64_t{0});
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
    const std::uint64_t nearLast = key + kDz, farLast = key + kDx + kDz;
    if (meets(a + 1, nearLast) | meets(farStart, farLast) | (entry[a + 2].key <= nearLast) |
        (entry[farStart + 1].key <= farLast)) {
      run(a + 1, nearLast);
      run(farStart, farLast);
    }
  }
}

void Broadphase::SweepLarge(std::size_t filed, std::size_t large,
                            std::vector<ProxyPair>& pairs) const {
  for (std::size_t l = filed; l < large; ++l) {
    const Entry& big = entries_[l];
    const Bounds box = big.bounds();
    auto test = [&](const Entry& other) {
      if (Meet(big.role, other.role) && box.Overlaps(other.bounds()))
        pairs.push_back(big.proxy < other.proxy ? ProxyPair{big.proxy, other.proxy}
                                                : ProxyPair{other.proxy, big.proxy});
    };
    // A filed collider reaches from the column of its low corner into the next one.
    const std::int32_t x0 = Cell(box.min.x) - 1, x1 = Cell(box.max.x);
    const std::int32_t z0 = Cell(box.min.z) - 1, z1 = Cell(box.max.z);
    const auto begin = entries_.begin();
    const auto end = entries_.begin() + static_cast<std::ptrdiff_t>(filed);
    if ((std::int64_t{x1} - x0 + 1) * 16 > static_cast<std::int64_t>(filed)) {
      for (auto at = begin; at != end; ++at) test(*at);
    } else {
      for (std::int32_t x = x0; x <= x1; ++x) {
        const std::uint64_t high = Pack(x, z1);
        auto at =
            std::lower_bound(begin, end, Pack(x, z0),
                             [](const Entry& entry, std::uint64_t key) { return entry.key < key; });
        for (; at != end && at->key <= high; ++at) test(*at);
      }
    }
    for (std::size_t m = filed; m < l; ++m) test(entries_[m]);
  }
}

}  // namespace zarq
