// The four shipped wardrobe levels, each finished by a script that taps items and holds on
// holders as a player would (tests/minigames/wardrobe-level*.input.jsonl, written with the
// levels by scripts/wardrobe-levels.py).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Platform.h"
#include "app/Sim.h"
#include "tests/support/SavedLevel.h"
#include "tests/support/ScriptedSim.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

using Json = nlohmann::ordered_json;

// A run of the shipped level scene at play position `level`.
Json PlayLevel(int level, std::istream& script, double seconds, std::vector<std::string> watch) {
  // Holds the saved progress that makes the Level scene open at the wanted position. It must live
  // until the run has returned, since the directory is read through the options.
  test::TempDir data("wardrobe-level");
  test::SaveLevelToPlay(data.path(), level);
  SimOptions options = test::ShippedSim();
  options.platform.dataDir = data.path();
  options.scene = "Level";
  options.seconds = seconds;
  // One sample every 0.1 seconds, so sample n is taken at n / 10 seconds. The tests that index the
  // trace directly depend on this step.
  options.trace = 0.1;
  options.watch = std::move(watch);
  return test::RunScripted(std::move(options), script);
}

Json PlayShippedScript(int level, double seconds, std::vector<std::string> watch) {
  // The scripts lie in the minigames folder beside the fixtures folder, named by play position and
  // not by the level's resource.
  const auto file = std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() / "minigames" /
                    ("wardrobe-level" + std::to_string(level) + ".input.jsonl");
  std::ifstream script(file);
  // A script that cannot be opened is reported here, but the run still goes ahead with no input.
  EXPECT_TRUE(script.good()) << file;
  return PlayLevel(level, script, seconds, std::move(watch));
}

// Counts the finish events marked as completed, each comparison adding 0 or 1. A level that
// reported its end twice would give 2, which a plain flag would hide.
int Completions(const Json& report) {
  int completed = 0;
  for (const auto& event : report["analytics"])
    completed += event["event"] == "gameFinished" && event["completed"] == true;
  return completed;
}

// One shipped level: its play position picks the script and the save, while the resource name
// begins the paths of its objects. The goal is the item count that must be reached before the
// confetti.
struct LevelCase {
  int level;
  const char* file;  // the level's resource
  double seconds;
  int goal;
};

TEST(WardrobeLevelsTest, EachLevelIsFinishedByItsScriptOnceWithItsConfetti) {
  for (const LevelCase play : {LevelCase{1, "Lv21", 10.0, 5}, LevelCase{2, "Lv22", 30.0, 50},
                               LevelCase{3, "Lv23", 30.0, 35}, LevelCase{4, "Lv24", 10.0, 5}}) {
    SCOPED_TRACE(play.file);
    // The suffix after the hash asks for the object's shown state instead of a component's field.
    const std::string confetti = std::string(play.file) + "/Confetti#shown";
    const Json report = PlayShippedScript(play.level, play.seconds,
                                          {"GameManager.levelFinished", "FridgeScript.dressInt",
                                           confetti, "ZarqPrefab.currentLevelInd"});
    EXPECT_EQ(report["watch"]["ZarqPrefab.currentLevelInd"], play.level);
    EXPECT_EQ(report["watch"]["GameManager.levelFinished"], true);
    // The final state is checked as well, because the trace loop below passes without testing
    // anything if the confetti never shows.
    EXPECT_EQ(report["watch"][confetti], true);
    EXPECT_EQ(Completions(report), 1);
    // The confetti shows when the count reaches the goal, and not before.
    for (const auto& sample : report["trace"])
      if (sample[confetti] == true) {
        // At least the goal and not exactly: samples are 0.1 seconds apart, so further items may
        // be counted before the first one that shows the confetti. Later samples add nothing,
        // hence the break.
        EXPECT_GE(sample["FridgeScript.dressInt"], play.goal);
        break;
      }
  }
}

TEST(WardrobeLevelsTest, LevelTwosDoneButtonClosesWhatItsViewShowedAndReturnsTheView) {
  const Json report =
      PlayShippedScript(2, 30.0,
                        {"Lv22/Wardrobe/Doors/ShelfDoor#Transform.localRotation",
                         "Lv22/Wardrobe/SmallSection/DrawerTop#Transform.localPosition",
                         "Lv22/Wardrobe/SmallSection/DrawerTop#BoxScr.IsOpen",
                         "Lv22/Wardrobe/Doors/ShelfDoor#BoxScr.IsOpen"});
  const Json& watch = report["watch"];
  // Index 1 is the turn about y, and index 2 of a position below is z.
  const double yaw = watch["Lv22/Wardrobe/Doors/ShelfDoor#Transform.localRotation"][1];
  // Brings the angle into 0 to 360 first, so that -90 and 270 both read as 270.
  EXPECT_NEAR(std::fmod(yaw + 360.0, 360.0), 270.0, 0.01);  // shut again
  // Exactly zero, the drawer's closed position, so a slide cut short would fail.
  EXPECT_EQ(watch["Lv22/Wardrobe/SmallSection/DrawerTop#Transform.localPosition"][2], 0.0);
  EXPECT_EQ(watch["Lv22/Wardrobe/SmallSection/DrawerTop#BoxScr.IsOpen"], false);
  EXPECT_EQ(watch["Lv22/Wardrobe/Doors/ShelfDoor#BoxScr.IsOpen"], false);
  EXPECT_EQ(report["camera"]["live"], "Overview");  // the success returns the overview
}

TEST(WardrobeLevelsTest, OnLevelFourNothingZooms) {
  const Json report =
      PlayShippedScript(4, 10.0, {"LevelManagerSimple.changeCam", "FridgeScript.zoomIn"});
  // Each sample is checked and not just the end, since a zoom that came and went would leave the
  // final values unchanged.
  for (const auto& sample : report["trace"]) {
    EXPECT_TRUE(sample["LevelManagerSimple.changeCam"].is_null()) << sample["t"];
    // Written as not true, so a sample without a value passes as well as false.
    EXPECT_NE(sample["FridgeScript.zoomIn"], true) << sample["t"];
  }
  EXPECT_EQ(report["camera"]["live"], "Overview");
}

TEST(WardrobeLevelsTest, APressOnEmptySpaceOnlyCountsAndSwapsTheHints) {
  // A tap of 0.05 seconds, three seconds in, at a point where no item, door or holder is hit.
  std::istringstream script(R"(
{"t": 3.0, "pointer": "down", "x": 540, "y": 250}
{"t": 3.05, "pointer": "up", "x": 540, "y": 250}
)");
  const std::string tapHint = "ZarqPrefab/GameUI/HUD/ClickedObject#shown";
  const std::string holdHint = "ZarqPrefab/GameUI/HUD/SwipeObject#shown";
  const Json report =
      PlayLevel(1, script, 4.0,
                {"FridgeScript.clicked", "FridgeScript.selected", tapHint, holdHint,
                 "ZarqPrefab/GameUI/HUD/WardrobeButtons#shown",
                 "ZarqPrefab/GameUI/HUD/HandSwipe#shown", "ZarqPrefab/GameUI/HUD/HandDrag#shown"});
  const Json& watch = report["watch"];
  EXPECT_EQ(watch["FridgeScript.clicked"], 1);
  EXPECT_EQ(watch["FridgeScript.selected"], false);
  EXPECT_EQ(watch[tapHint], false);
  EXPECT_EQ(watch[holdHint], true);  // the first press of level 1 asks for a hold next
  EXPECT_EQ(watch["ZarqPrefab/GameUI/HUD/WardrobeButtons#shown"], true);
  EXPECT_EQ(watch["ZarqPrefab/GameUI/HUD/HandSwipe#shown"], false);  // no runner to steer
  EXPECT_EQ(watch["ZarqPrefab/GameUI/HUD/HandDrag#shown"], false);
  // Sample 10 is at 1.0 seconds, two seconds before the press, which shows that the hint was there
  // to be swapped.
  EXPECT_EQ(report["trace"][10][tapHint], true);  // shown by the set-up, until the press
}

TEST(WardrobeLevelsTest, TheNextLevelAfterTheWardrobesShowsNoWardrobeButtons) {
  const auto file = std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() / "minigames" /
                    "wardrobe-level4.input.jsonl";
  std::ifstream shipped(file);
  std::stringstream script;
  // The shipped script finishes level 4 first; the press on the next button is added behind it, at
  // a time when the level is already complete.
  script << shipped.rdbuf()
         << R"({"t": 9.0, "press": "ZarqPrefab/GameUI/LevelComplete/Continue/NextButton"})"
         << "\n";
  const std::string buttons = "ZarqPrefab/GameUI/HUD/WardrobeButtons#shown";
  // Five seconds remain after the press at 9.0 for the next level to load.
  const Json report = PlayLevel(4, script, 14.0, {buttons, "ZarqPrefab.currentLevelInd"});
  EXPECT_EQ(report["watch"]["ZarqPrefab.currentLevelInd"], 5);
  EXPECT_EQ(report["watch"][buttons], false);
  // Sample 50 is at 5.0 seconds, while level 4 is still being played. Without it, buttons that
  // never showed would pass too.
  EXPECT_EQ(report["trace"][50][buttons], true);  // shown while the wardrobe was played
}

// The HUD's remove button: a tap on a placed dress takes it away and leaves its count; the done
// button ends remove mode and lets the holders take touches again.
TEST(WardrobeLevelsTest, TheRemoveButtonTakesAPlacedDressAwayAndDoneEndsIt) {
  const auto file = std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() / "minigames" /
                    "wardrobe-level1.input.jsonl";
  std::ifstream shipped(file);
  std::vector<Json> lines;
  for (std::string line; std::getline(shipped, line);) lines.push_back(Json::parse(line));
  ASSERT_EQ(lines.size(), 4u);
  const Json& dress = lines[0];  // the tap on the pile of dresses
  const Json& rail = lines[2];   // the hold inside the long compartment
  // Builds a pointer line at a new time from a recorded position, so the test follows the shipped
  // script if the level's layout moves the touch points.
  const auto at = [](double t, const char* phase, const Json& where) {
    return Json{{"t", t}, {"pointer", phase}, {"x", where["x"]}, {"y", where["y"]}}.dump() + "\n";
  };
  std::stringstream script;
  script << at(3.0, "down", dress) << at(3.05, "up", dress)  // select and open
         << at(5.4, "down", rail) << at(5.5, "up", rail)     // one dress
         << R"({"t": 6.5, "press": "ZarqPrefab/GameUI/HUD/WardrobeButtons/Remove"})"
         << "\n"
         << at(7.0, "down", rail) << at(7.05, "up", rail)  // on the dress: it goes
         << R"({"t": 8.0, "press": "ZarqPrefab/GameUI/HUD/WardrobeButtons/Done"})"
         << "\n";
  const Json report =
      PlayLevel(1, script, 9.0,
                {"FridgeScript.dressInt", "FridgeScript.destroyActive",
                 "FridgeScript.newaddedObject", "Lv21/Wardrobe/Long/Holder#BoxCollider.enabled"});
  const Json& trace = report["trace"];
  // Adding a half before the cut to an integer rounds to the nearest sample: 6.4 gives 64 even if
  // the product comes out slightly below it.
  const auto sampleAt = [&](double t) { return trace[static_cast<std::size_t>(t * 10 + 0.5)]; };
  EXPECT_EQ(sampleAt(6.4)["FridgeScript.dressInt"], 1);
  EXPECT_EQ(sampleAt(6.4)["FridgeScript.newaddedObject"].size(), 1u);
  // Placing the dress switched the holder's collider off, so the tap at 7.0 on the same point can
  // reach the dress behind it.
  EXPECT_EQ(sampleAt(6.4)["Lv21/Wardrobe/Long/Holder#BoxCollider.enabled"], false);
  EXPECT_EQ(sampleAt(6.7)["FridgeScript.destroyActive"], true);
  EXPECT_EQ(sampleAt(7.5)["FridgeScript.newaddedObject"].size(), 0u);
  EXPECT_EQ(sampleAt(7.5)["FridgeScript.dressInt"], 1);
  const Json& end = report["watch"];
  EXPECT_EQ(end["FridgeScript.destroyActive"], false);
  EXPECT_EQ(end["Lv21/Wardrobe/Long/Holder#BoxCollider.enabled"], true);
}

}  // namespace
}  // namespace zarq
