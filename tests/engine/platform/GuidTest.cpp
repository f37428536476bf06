/*
 * Checks that each GUID has the version 4 text form and does not repeat, and that a seeded source
 * can be replayed while another seed gives other values.
 */
#include "engine/platform/Guid.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace zarq {
namespace {

// Version 4 in the third group, the standard variant (8, 9, a or b) opening the fourth.
const std::regex kGuidForm("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

TEST(GuidTest, BothSourcesGiveDistinctVersionFourGuids) {
  GuidSource strong;
  GuidSource seeded(42);
  for (GuidSource* source : {&strong, &seeded}) {
    // Filled afresh for each source, so repeats are counted within one source, not between the
    // two.
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
      const std::string guid = source->NewGuid();
      ASSERT_TRUE(std::regex_match(guid, kGuidForm)) << guid;
      seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
  }
}

TEST(GuidTest, SeededSourceRepeatsForItsSeed) {
  GuidSource first(7);
  GuidSource second(7);
  GuidSource other(8);
  // All three are drawn once per pass, since GUIDs are compared by their place in the sequence.
  for (int i = 0; i < 5; ++i) {
    const std::string guid = first.NewGuid();
    EXPECT_EQ(second.NewGuid(), guid);
    EXPECT_NE(other.NewGuid(), guid);
  }
}

}  // namespace
}  // namespace zarq
