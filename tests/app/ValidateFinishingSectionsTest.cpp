// What `zarq validate` says of the finishing sections' level data: a warning for a level whose
// multiplier run and section start would both end it, errors for a run or a beauty run that
// lacks what it works with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Validate.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

TEST(ValidateFinishingSections, WarnsOnlyOfALevelThatAlsoEndsThroughTheSectionStart) {
  test::TempContent content("x1x2");
  // References are full paths from the level's root, so the run's text is built for each level
  // name. The holders exist and the camera holder has its follower, which keeps the run free of
  // errors and leaves only the warning to test.
  const auto run = [](const std::string& level) {
    return R"({"name": "Run", "shown": false, "components": [{"type": "X1X2GameController",
      "run": true, "_UFOSHolder": ")" +
           level + R"(/Run/Saucers", "_stillCamHolder": ")" + level +
           R"(/Run/Holder"}], "children": [{"name": "Saucers"},
      {"name": "Holder", "components": [{"type": "SmoothUFOFollower"}]}]})";
  };
  // The one level with both endings: a multiplier run, and a section start that sets
  // `startx1x2Game`.
  content.Write("Levels/Lv1", R"({"name": "Lv1", "children": [)" + run("Lv1") + R"(,
      {"name": "Start", "components": [{"type": "EventingScript",
        "eventing": {"startx1x2Game": true}}]}]})");
  // Has the same run, but its start only activates the run and stops the player, so the level has
  // one ending and no warning.
  content.Write("Levels/Lv2", R"({"name": "Lv2", "children": [)" + run("Lv2") + R"(,
      {"name": "Start", "components": [{"type": "EventingScript",
        "eventing": {"activateObjects": ["Lv2/Run"], "stopPlayer": true}}]}]})");
  // Sets `startx1x2Game` with no run in the level, which is also a single ending.
  content.Write("Levels/Lv3", R"({"name": "Lv3", "children": [
      {"name": "Start", "components": [{"type": "EventingScript",
        "eventing": {"startx1x2Game": true}}]}]})");
  std::vector<ContentError> warnings;
  const std::vector<ContentError> errors = ValidateContent(content.root(), &warnings);
  EXPECT_TRUE(errors.empty()) << errors.front().ToString();
  // Lv2 and Lv3 must add nothing, and the entry read below must exist.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].file, "Levels/Lv1.json");
  EXPECT_NE(warnings[0].message.find("\"Lv1/Start\" starts the multiplier section"),
            std::string::npos)
      << warnings[0].message;
}

TEST(ValidateFinishingSections, NamesWhatARunOrABeautyRunLacks) {
  struct Case {
    const char* name;
    const char* level;  // the children of Lv1
    const char* error;  // a part of the first error expected
    std::size_t errors;
  };
  // Each level lacks one thing and has the rest, so the count is as telling as the text: S0, for
  // example, has its RigidBody and lacks only the checker. The run without holders gives two
  // errors, of which only the first is matched.
  const Case cases[] = {
      {"a run without holders",
       R"({"name": "Run", "components": [{"type": "X1X2GameController"}]})", "needs _UFOSHolder",
       2},
      {"a saucer without its checker", R"({"name": "Run", "components": [
         {"type": "X1X2GameController", "_UFOSHolder": "Lv1/Run/Saucers",
          "_stillCamHolder": "Lv1/Run/Holder"}], "children": [
         {"name": "Saucers", "children": [{"name": "S0", "components": [{"type": "RigidBody"}]}]},
         {"name": "Holder", "components": [{"type": "SmoothUFOFollower"}]}]})",
       "\"Lv1/Run/Saucers/S0\", which needs a RigidBody and a UFOCollisionChecker", 1},
      {"a warning volume with one look", R"({"name": "Gate", "components": [
         {"type": "Text3D"}, {"type": "TriggerManager", "triggerType": "Input",
          "label3D": "Lv1/Gate", "label3DMaterials": ["Materials/Normal"]}]})",
       "two label3DMaterials", 1},
      {"a piece without its mark", R"({"name": "Gate", "components": [
         {"type": "TriggerManager", "triggerType": "Last"}]},
        {"name": "Polish", "tag": "Oje", "layer": "Collectible"})",
       "\"Lv1/Polish\" meets the run's Last volume: it needs an IsFinal", 1},
      {"a final piece without the customer", R"({"name": "Polish", "tag": "Oje",
         "layer": "Collectible", "components": [{"type": "IsFinal", "isFinal": true}]})",
       "no WomanBigController", 1},
  };
  for (const Case& c : cases) {
    // New content for each case, so that no file of one case is validated with the next.
    test::TempContent content("sections");
    // The layer and the material that some cases name are supplied here, so that they add no
    // errors of their own to the count.
    content.Write("Config/Layers", R"({"asset": "LayerNames", "layers": {"8": "Collectible"}})");
    content.Write("Materials/Normal", R"({"asset": "Material"})");
    // The case's text goes straight into the list of children, so it may hold several siblings, as
    // the piece without its mark does.
    content.Write("Levels/Lv1", std::string(R"({"name": "Lv1", "children": [)") + c.level + "]}");
    const std::vector<ContentError> errors = ValidateContent(content.root());
    // Stops the test on a wrong count, because the first error is read next; the message prints
    // that error only if there is one.
    ASSERT_EQ(errors.size(), c.errors)
        << c.name << (errors.empty() ? "" : ": " + errors[0].ToString());
    EXPECT_EQ(errors[0].file, "Levels/Lv1.json") << c.name;
    EXPECT_NE(errors[0].message.find(c.error), std::string::npos)
        << c.name << ": " << errors[0].message;
  }
}

}  // namespace
}  // namespace zarq
