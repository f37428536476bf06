// `zarq validate` warns of a level whose multiplier run and whose section start would both end
// it, and passes the level all the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Validate.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

TEST(ValidateMultiplierRun, WarnsOnlyOfALevelThatAlsoEndsThroughTheSectionStart) {
  test::TempContent content("x1x2");
  // The text names no level, so Lv1 and Lv2 can share it and differ only in their section start.
  const std::string run = R"({"name": "Run", "shown": false, "components": [
      {"type": "X1X2GameController", "run": true}]})";
  // Both endings together, the run and `startx1x2Game`: the only level that should be warned of.
  content.Write("Levels/Lv1", R"({"name": "Lv1", "children": [)" + run + R"(,
      {"name": "Start", "components": [{"type": "EventingScript",
        "eventing": {"startx1x2Game": true}}]}]})");
  // The start switches the run on by its path and does not set `startx1x2Game`, so only the run
  // ends the level.
  content.Write("Levels/Lv2", R"({"name": "Lv2", "children": [)" + run + R"(,
      {"name": "Start", "components": [{"type": "EventingScript",
        "eventing": {"activateObjects": ["Lv2/Run"], "stopPlayer": true}}]}]})");
  // The flag without a run, again a single ending.
  content.Write("Levels/Lv3", R"({"name": "Lv3", "children": [
      {"name": "Start", "components": [{"type": "EventingScript",
        "eventing": {"startx1x2Game": true}}]}]})");
  std::vector<ContentError> warnings;
  const std::vector<ContentError> errors = ValidateContent(content.root(), &warnings);
  EXPECT_TRUE(errors.empty()) << errors.front().ToString();
  // Guards the reads below and shows that the other two levels stay silent.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].file, "Levels/Lv1.json");
  EXPECT_NE(warnings[0].message.find("\"Lv1/Start\" starts the multiplier section"),
            std::string::npos)
      << warnings[0].message;
}

}  // namespace
}  // namespace zarq
