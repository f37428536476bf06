// The shipped finishing levels, played from the level scene as a new player would: one swipe
// to start, and each ends completed through its own section.
#include <gtest/gtest.h>

#include <algorithm>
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
  std::string extraInput;
  std::string watch;
  std::string watched;  // its value at the end, as JSON
  std::string liveView;
};

TEST(FinishingLevels, EachEndsCompletedThroughItsSection) {
  const std::string swipe =
      R"({"t": 2.0, "pointer": "down", "x": 540, "y": 600}
{"t": 2.1, "pointer": "move", "x": 600, "y": 600}
{"t": 2.3, "pointer": "up", "x": 600, "y": 600}
)";
  const Level levels[] = {
      // The beauty run's obstacles stand on alternate sides: the runner weaves between them.
      {8, R"({"t": 3.0, "pointer": "down", "x": 600, "y": 600}
{"t": 3.1, "pointer": "move", "x": 480, "y": 600}
{"t": 3.2, "pointer": "up", "x": 480, "y": 600}
{"t": 8.3, "pointer": "down", "x": 480, "y": 600}
{"t": 8.4, "pointer": "move", "x": 600, "y": 600}
{"t": 8.5, "pointer": "up", "x": 600, "y": 600}
{"t": 10.8, "pointer": "down", "x": 600, "y": 600}
{"t": 10.9, "pointer": "move", "x": 480, "y": 600}
{"t": 11.0, "pointer": "up", "x": 480, "y": 600}
{"t": 12.8, "pointer": "down", "x": 480, "y": 600}
{"t": 12.9, "pointer": "move", "x": 600, "y": 600}
{"t": 13.0, "pointer": "up", "x": 600, "y": 600}
{"t": 14.8, "pointer": "down", "x": 600, "y": 600}
{"t": 14.9, "pointer": "move", "x": 480, "y": 600}
{"t": 15.0, "pointer": "up", "x": 480, "y": 600}
)",
       "Lv8/Stage1/Content/Customer#Animator.state", R"("EndIdle")", "FinalView"},
      {9, R"({"t": 6.5, "axis": "Horizontal", "value": -1}
{"t": 6.6, "axis": "Horizontal", "value": 0}
)",
       "X1X2GameController.order", "6", "StillCam"},
      {10, "", "SliderManagerFinish.isSliding", "false", "FinishCam"},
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
    std::istringstream script(swipe + level.extraInput);
    std::string error;
    auto events = ParseInputScript(script, &error);
    ASSERT_TRUE(events) << error;
    SimOptions options;
    options.platform.dataDir = data.path();
    options.scene = "Level";
    options.seconds = 30.0;
    options.input = *events;
    options.watch = {level.watch};
    nlohmann::ordered_json report;
    ASSERT_TRUE(RunSim(options, report, &error)) << error;
    std::vector<std::string> analytics;
    for (const auto& event : report["analytics"])
      if (event["event"] == "gameStarted" || event["event"] == "gameFinished")
        analytics.push_back(event.dump());
    ASSERT_EQ(analytics.size(), 2u) << level.number << ": " << report["analytics"].dump();
    EXPECT_NE(analytics[0].find("\"level\":\"" + std::to_string(level.number) + "\""),
              std::string::npos)
        << analytics[0];
    EXPECT_NE(analytics[1].find("\"completed\":true"), std::string::npos) << analytics[1];
    EXPECT_EQ(report["watch"][level.watch].dump(), level.watched) << level.number;
    EXPECT_EQ(report["camera"]["live"], level.liveView) << level.number;
  }
}

}  // namespace
}  // namespace zarq
