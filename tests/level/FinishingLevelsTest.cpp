// The shipped finishing levels, played from the splash as a new player would: the run up to the
// section, and each ends completed through its own section.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Sim.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

struct Level {
  int number;
  std::string watch;
  std::string watched;  // its value at the end, as JSON
  std::string liveView;
};

// The level's finishing playthrough: the run up to its section, steered clear of the hazards,
// then the section played as its player would.
std::string FinishingScript(int number) {
  std::ifstream file(std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() / "playthroughs" /
                     ("Lv" + std::to_string(number) + ".finish.jsonl"));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(FinishingLevels, EachEndsCompletedThroughItsSection) {
  const Level levels[] = {
      // The beauty run's obstacles stand on alternate sides: the runner weaves between them.
      {8, "Lv8/Stage1/Content/Customer#Animator.state", R"("EndIdle")", "FinalView"},
      {9, "X1X2GameController.order", "6", "StillCam"},
      {10, "SliderManagerFinish.isSliding", "false", "FinishCam"},
  };
  // The saved record reaches each level at its place in the shipped order.
  std::ifstream configFile(std::string(ZARQ_CONTENT_DIR) + "/Config/GameConfig.json");
  const std::vector<int> order =
      nlohmann::json::parse(configFile)["levelOrder"].get<std::vector<int>>();
  for (const Level& level : levels) {
    const auto at = std::find(order.begin(), order.end(), level.number);
    ASSERT_NE(at, order.end()) << level.number;
    const int position = static_cast<int>(at - order.begin()) + 1;
    test::TempDir data("finishing");
    test::WriteFile(data.path() / "settings.json",
                    R"({"GameDatas": {"type": "string", "value": "{\"levelInd\":)" +
                        std::to_string(position) + R"(}"}})");
    std::istringstream script(FinishingScript(level.number));
    std::string error;
    auto events = ParseInputScript(script, &error);
    ASSERT_TRUE(events) << error;
    SimOptions options;
    options.platform.dataDir = data.path();
    options.seconds = 75.0;
    options.input = *events;
    options.watch = {level.watch};
    nlohmann::ordered_json report;
    ASSERT_TRUE(RunSim(options, report, &error)) << error;
    std::vector<std::string> analytics;
    for (const auto& event : report["analytics"])
      if (event["event"] == "gameStarted" || event["event"] == "gameFinished")
        analytics.push_back(event.dump());
    ASSERT_EQ(analytics.size(), 2u) << level.number << ": " << report["analytics"].dump();
    EXPECT_NE(analytics[0].find("\"level\":\"" + std::to_string(position) + "\""),
              std::string::npos)
        << analytics[0];
    EXPECT_NE(analytics[1].find("\"completed\":true"), std::string::npos) << analytics[1];
    EXPECT_EQ(report["watch"][level.watch].dump(), level.watched) << level.number;
    EXPECT_EQ(report["camera"]["live"], level.liveView) << level.number;
  }
}

}  // namespace
}  // namespace zarq
