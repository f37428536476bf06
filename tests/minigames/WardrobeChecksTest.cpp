// What `zarq validate` asks of a wardrobe level, on content written by the test: the goal of
// the play position it stands at must use its loose-item lists up exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Validate.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

// A wardrobe level with five loose dresses and one overview view.
const char* kLevel = R"({
  "name": "Lv1",
  "components": [{"type": "LevelManagerSimple"}],
  "children": [
    {"name": "Game", "components": [
      {"type": "FridgeScript", "activeCam": ["Lv1/View"],
       "clothesPrefab": ["Item", "Item", "Item", "Item", "Item", "Item", "Item", "Item", "Item",
                         "Item", "Item", "Item", "Missing"],
       "Empty": "Item", "shelfDoor": "Lv1/Door"},
      {"type": "ObjectManager", "L1Object": ["Lv1/D1", "Lv1/D2", "Lv1/D3", "Lv1/D4", "Lv1/D5"]}]},
    {"name": "View", "components": [{"type": "VirtualCamera"}]},
    {"name": "Door"},
    {"name": "D1"}, {"name": "D2"}, {"name": "D3"}, {"name": "D4"}, {"name": "D5"}
  ]
})";

std::vector<std::string> LevelErrors(const test::TempContent& content) {
  std::vector<std::string> found;
  for (const ContentError& error : ValidateContent(content.root()))
    if (error.file == "Levels/Lv1.json") found.push_back(error.pointer + ": " + error.message);
  return found;
}

TEST(WardrobeChecksTest, AWardrobeLevelMeetsTheGoalOfItsPlayPosition) {
  test::TempContent content("wardrobe-checks");
  content.Write("Config/GameConfig", R"({"asset": "GameConfig", "levelOrder": [1, 1, 1, 1, 1]})");
  content.Write("Levels/Lv1", kLevel);
  content.Write("Item", R"({"name": "Item"})");
  const std::vector<std::string> expected = {
      "/FridgeScript/activeCam: needs the overview views of levels 1 to 3 (3 entries)",
      "/FridgeScript/clothesPrefab/12: the template \"Missing\" does not load",
      "/FridgeScript/shelfDoor: has no BoxScr to keep its open flag",
  };
  std::vector<std::string> errors = LevelErrors(content);
  // Position 1 takes its five dresses; the other positions' goals read other lists, and 5 has
  // no goal at all.
  std::vector<std::string> goals;
  for (const std::string& error : errors)
    if (error.rfind("/ObjectManager", 0) == 0 || error.rfind("/FridgeScript: ", 0) == 0)
      goals.push_back(error);
  EXPECT_EQ(goals,
            (std::vector<std::string>{
                "/ObjectManager/L2JeanObject: needs 5 loose jeans (entries 0 to 4 go)",
                "/ObjectManager: the t-shirts, shoes and jeans of level 2 are 0; its goal is 50",
                "/ObjectManager: the loose items of level 3 are 0; its goal is 35",
                "/ObjectManager/L4Object: holds 0 loose dresses; the goal of level 4 is 5",
                "/FridgeScript: a wardrobe level at play position 5 has no goal: the wardrobe "
                "levels are played at positions 1 to 4"}));
  for (const std::string& line : expected)
    EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
}

}  // namespace
}  // namespace zarq
