// The shipped quiz, duel and nail levels played to their end through the sim with taps only,
// from the splash, by a player whose saved progress has reached them.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Sim.h"
#include "tests/support/ScriptedSim.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

using Json = nlohmann::ordered_json;

Json PlayLevel(int level, const std::string& script, double seconds) {
  test::TempDir data("tasks");
  const std::string record = Json{{"levelInd", level}}.dump();
  test::WriteFile(data.path() / "settings.json",
                  Json{{"GameDatas", {{"type", "string"}, {"value", record}}}}.dump());
  SimOptions options = test::ShippedSim();
  options.platform.dataDir = data.path();
  options.seconds = seconds;
  options.watch = {"GameDatas.levelInd", "GameManager.levelFinished",
                   "ZarqPrefab/GameUI/LevelComplete#shown"};
  return test::RunScripted(std::move(options), script);
}

TEST(TaskLevelsSimTest, TheQuizIsAnsweredPanelByPanelAndCompletesTheLevel) {
  const Json report = PlayLevel(9, R"(
{"t": 6.0, "press": "ZarqPrefab/GameUI/Questions/Panel1/Right"}
{"t": 8.5, "press": "ZarqPrefab/GameUI/Questions/Panel2/Left"}
{"t": 11.0, "press": "ZarqPrefab/GameUI/Questions/Panel3/Right"}
)",
                                17.0);
  EXPECT_EQ(report["watch"]["GameManager.levelFinished"], true);
  EXPECT_EQ(report["watch"]["ZarqPrefab/GameUI/LevelComplete#shown"], true);
  EXPECT_EQ(report["watch"]["GameDatas.levelInd"], 10);
}

// With the sim's fixed seed the opponent throws paper: scissors win, and the stop tap lands
// the blow.
TEST(TaskLevelsSimTest, TheDuelIsWonWithAThrowAndATapOnTheDamageBar) {
  const Json report = PlayLevel(10, R"(
{"t": 6.0, "press": "ZarqPrefab/GameUI/Duel/Option3"}
{"t": 8.0, "press": "ZarqPrefab/GameUI/Duel/StopButton"}
)",
                                14.0);
  EXPECT_EQ(report["watch"]["GameManager.levelFinished"], true);
  EXPECT_EQ(report["watch"]["ZarqPrefab/GameUI/LevelComplete#shown"], true);
  EXPECT_EQ(report["watch"]["GameDatas.levelInd"], 11);
}

TEST(TaskLevelsSimTest, TenTapsPaintTheTenNailsAndCompleteTheLevel) {
  std::string taps;
  for (int i = 0; i < 10; ++i) {
    const double t = 6.0 + 0.4 * i;
    taps += "{\"t\": " + std::to_string(t) +
            R"(, "pointer": "down", "x": 540, "y": 900})"
            "\n";
    taps += "{\"t\": " + std::to_string(t + 0.1) +
            R"(, "pointer": "up", "x": 540, "y": 900})"
            "\n";
  }
  const Json report = PlayLevel(11, taps, 14.0);
  EXPECT_EQ(report["watch"]["GameManager.levelFinished"], true);
  EXPECT_EQ(report["watch"]["ZarqPrefab/GameUI/LevelComplete#shown"], true);
}

}  // namespace
}  // namespace zarq
