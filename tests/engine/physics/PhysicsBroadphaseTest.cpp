// The pair search against the plain answer, every pair tested: over many steps of moving
// colliders of mixed sizes (some far wider than the columns, some on column edges), with
// roles that meet or not, and colliders joining, leaving and being switched off in between.
// As the service does, only what changed is reported: colliders that keep still are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/PhysicsBroadphase.h"

namespace {

using zarq::Bounds;
using zarq::Broadphase;
using zarq::ProxyPair;
using zarq::Vec3;

bool Meet(std::uint8_t a, std::uint8_t b) {
  return a && b && ((a | b) & (zarq::kRoleTrigger | zarq::kRoleMovingSolid));
}

std::vector<std::uint64_t> Keys(const std::vector<ProxyPair>& pairs) {
  std::vector<std::uint64_t> keys;
  for (const ProxyPair& pair : pairs) keys.push_back(std::uint64_t{pair.first} << 32 | pair.second);
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<std::uint64_t> EveryPair(const std::vector<Bounds>& bounds,
                                     const std::vector<std::uint8_t>& roles) {
  std::vector<std::uint64_t> keys;
  for (std::uint32_t i = 0; i < bounds.size(); ++i)
    for (std::uint32_t j = i + 1; j < bounds.size(); ++j)
      if (Meet(roles[i], roles[j]) && bounds[i].Overlaps(bounds[j]))
        keys.push_back(std::uint64_t{i} << 32 | j);
  return keys;
}

TEST(PhysicsBroadphase, FindsExactlyThePairsThatEveryPairTestingFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-40.0f, 40.0f), unit(0.0f, 1.0f);
  const std::uint8_t kRoles[] = {zarq::kRoleTrigger, zarq::kRoleMovingSolid, zarq::kRoleStillSolid,
                                 zarq::kRoleNone};
  auto make = [&] {
    const float pick = unit(random);
    // Mostly small, a few middling and a few wide as floors; some snapped to whole numbers so
    // that faces lie on column edges.
    const Vec3 size = pick < 0.8f
                          ? Vec3(0.5f + 2.0f * unit(random), 1.0f, 0.5f + 2.0f * unit(random))
                      : pick < 0.95f ? Vec3(6.0f * unit(random), 2.0f, 6.0f)
                                     : Vec3(60.0f, 0.5f, 10.0f + 50.0f * unit(random));
    Vec3 low(place(random), 4.0f * unit(random), place(random));
    if (unit(random) < 0.3f) low = glm::floor(low);
    return Bounds{low, low + size};
  };
  std::vector<Bounds> bounds;
  std::vector<std::uint8_t> roles;
  Broadphase search;
  auto add = [&] {
    const auto proxy = static_cast<std::uint32_t>(bounds.size());
    search.Added(proxy);
    bounds.push_back(make());
    roles.push_back(kRoles[random() % 4]);
    search.Place(proxy, bounds.back(), roles.back());
  };
  for (int i = 0; i < 300; ++i) add();

  std::vector<ProxyPair> pairs;
  std::size_t checked = 0;
  for (int step = 0; step < 200; ++step) {
    for (std::uint32_t i = 0; i < bounds.size(); ++i) {
      if (unit(random) < 0.3f) continue;  // keeps still
      const Vec3 move(0.6f * (unit(random) - 0.5f), 0.0f, 0.6f * (unit(random) - 0.5f));
      bounds[i].min += move;
      bounds[i].max += move;
      search.Place(i, bounds[i], roles[i]);
    }
    if (step % 10 == 3) {
      // Leaving as the service does: the last one takes the place of the one that goes.
      for (int k = 0; k < 15; ++k) {
        const auto gone = static_cast<std::uint32_t>(random() % bounds.size());
        const auto last = static_cast<std::uint32_t>(bounds.size() - 1);
        search.Removed(gone, last);
        bounds[gone] = bounds[last];
        roles[gone] = roles[last];
        bounds.pop_back();
        roles.pop_back();
      }
      for (int k = 0; k < 15; ++k) add();
    }
    if (step % 7 == 5) {
      const auto proxy = static_cast<std::uint32_t>(random() % roles.size());
      roles[proxy] = kRoles[random() % 4];
      search.SetRole(proxy, roles[proxy]);
    }
    if (step == 100)  // everything much smaller: other columns, and a full re-sort
      for (std::uint32_t i = 0; i < bounds.size(); ++i) {
        bounds[i].max = bounds[i].min + (bounds[i].max - bounds[i].min) * 0.1f;
        search.Place(i, bounds[i], roles[i]);
      }
    search.FindPairs(pairs);
    const auto expected = EveryPair(bounds, roles);
    ASSERT_EQ(Keys(pairs), expected) << "step " << step;
    checked += expected.size();
  }
  EXPECT_GT(checked, 5000u);  // the scene was crowded enough to mean something
}

// Far past the outermost columns colliders share them, and the bounds alone decide; a collider
// whose bounds are not numbers meets nothing and keeps the others' pairs as they are.
TEST(PhysicsBroadphase, FarAwayAndNotANumberBoundsKeepTheExactPairs) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const Vec3 unit(1.0f);
  const std::vector<Bounds> bounds = {
      {Vec3(0.0f), unit},  // a typical pair near the origin, to set the columns
      {Vec3(0.5f), Vec3(1.5f)},
      {Vec3(1e12f, 0.0f, 1e12f), Vec3(1e12f, 0.0f, 1e12f) + unit},  // past the last column
      {Vec3(1e12f, 0.0f, 1e12f), Vec3(1e12f, 0.0f, 1e12f) + unit},
      {Vec3(3e12f, 0.0f, 1e12f), Vec3(3e12f, 0.0f, 1e12f) + unit},      // same columns, apart
      {Vec3(-1e12f, 0.0f, -2e12f), Vec3(-1e12f, 0.0f, -2e12f) + unit},  // before the first
      {Vec3(-1e12f, 0.0f, -2e12f) + 0.5f * unit, Vec3(-1e12f, 0.0f, -2e12f) + unit},
      {Vec3(kNaN), Vec3(kNaN)},
      {Vec3(0.0f, kNaN, 0.0f), unit},
  };
  const std::vector<std::uint8_t> roles(bounds.size(), zarq::kRoleTrigger);
  Broadphase search;
  for (std::uint32_t i = 0; i < bounds.size(); ++i) {
    search.Added(i);
    search.Place(i, bounds[i], roles[i]);
  }
  std::vector<ProxyPair> pairs;
  for (int step = 0; step < 2; ++step) {  // the second after the columns were chosen
    search.FindPairs(pairs);
    EXPECT_EQ(Keys(pairs), EveryPair(bounds, roles)) << "step " << step;
  }
  EXPECT_EQ(Keys(pairs), (std::vector<std::uint64_t>{1, 2ull << 32 | 3, 5ull << 32 | 6}));
}

}  // namespace
