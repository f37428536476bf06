// The seedable random source: repeatable, integer ranges without the top, float ranges with
// both ends.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

using zarq::Random;

std::vector<std::uint64_t> Draw(Random& random) {
  std::vector<std::uint64_t> values;
  for (int i = 0; i < 16; ++i) values.push_back(random.NextBits());
  values.push_back(static_cast<std::uint64_t>(random.Range(0, 1000)));
  values.push_back(static_cast<std::uint64_t>(random.Range(0.0f, 1.0f) * (1 << 24)));
  return values;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), other(43);
  const std::vector<std::uint64_t> first = Draw(a);
  EXPECT_EQ(first, Draw(b));
  EXPECT_NE(first, Draw(other));
  a.Seed(42);
  EXPECT_EQ(Draw(a), first);
}

TEST(Random, IntegerRangesExcludeTheTopAndReachEveryOtherValue) {
  struct Case {
    int min, max;
  };
  Random random(3);
  for (const Case& c : std::vector<Case>{
           {0, 2}, {-3, 3}, {5, 6}, {0, 10}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.max - c.min));
  }
  for (int i = 0; i < 100; ++i) {
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(random.Range(4, 4), 4);  // empty ranges give their bottom
  EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(Random, FloatRangesStayWithinBothEnds) {
  struct Case {
    float min, max;
  };
  Random random(5);
  for (const Case& c :
       std::vector<Case>{{0, 1}, {-1.7f, 3.1f}, {2.5f, 2.5f}, {1e-3f, 1e7f}, {-400, -399.9f}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    float lowest = c.max, highest = c.min;
    for (int i = 0; i < 5000; ++i) {
      const float value = random.Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LE(value, c.max);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    // Spread over the range, not stuck at one end.
    EXPECT_LE(lowest, c.min + (c.max - c.min) * 0.01f);
    EXPECT_GE(highest, c.max - (c.max - c.min) * 0.01f);
  }
}

TEST(Random, TheTopOfAFloatRangeIsReachableButNeverPassed) {
  // With this seed the first value drawn is the top of the unit range exactly.
  constexpr std::uint64_t kTopFirst = 74288162;
  EXPECT_EQ(Random(kTopFirst).Value(), 1.0f);
  struct Case {
    float min, max;
  };
  // Ranges whose width does not add back to the top exactly in floats.
  for (const Case& c : std::vector<Case>{{-1.7f, 3.1f}, {-407.840149f, 755.80603f}, {0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    EXPECT_EQ(Random(kTopFirst).Range(c.min, c.max), c.max);
  }
}

}  // namespace
