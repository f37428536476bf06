// What `zarq validate` says of the operations content names and of numbers outside an
// enumeration the game gives a meaning to; and what the running game logs for the same.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "app/Program.h"
#include "app/Validate.h"
#include "engine/content/Resources.h"
#include "shell/GameConfig.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;

class ValidateOperations : public ::testing::Test {
 protected:
  void SetUp() override {
    // One event names an operation no component has, one an operation the animated object
    // lacks, one the runner's own ending.
    Write("Animations/Hop.json", R"({"asset": "AnimatorController", "defaultState": "Hop",
      "states": [{"name": "Hop", "length": 1.0, "loop": true, "events": [
        {"time": 0.1, "operation": "PlayerSmash"},
        {"time": 0.2, "operation": "PlayerSmsh"},
        {"time": 0.3, "operation": "ExecuteNextEvent"}]}]})");
    Write("Runner.json", R"({"name": "Runner", "components": [
      {"type": "Animator", "controller": "Animations/Hop"}, {"type": "ZarqPlayerController"}]})");
    // Numbers the game gives a meaning to: a lane that builds nothing, a publisher whose
    // branding stays as placed.
    Write("Zip.json", R"({"name": "Zip", "components": [{"type": "SliderManager",
      "sliderLMR": 5}]})");
    for (const char* pipeline : {"Low", "Medium", "High"})
      Write(std::string("Config/RenderPipelines/") + pipeline + ".json",
            std::string(R"({"asset": "RenderPipelineAsset", "label": ")") + pipeline + "\"}");
    Write("Config/GameConfig.json", R"({"asset": "GameConfig", "publisher": 7,
      "splashRPs": ["Config/RenderPipelines/Low", "Config/RenderPipelines/Medium",
                    "Config/RenderPipelines/High"],
      "gamePlayRPs": ["Config/RenderPipelines/Low", "Config/RenderPipelines/Medium",
                      "Config/RenderPipelines/High"],
      "minRandomLevelStart": 1, "levelOrder": [1]})");
    Write("Levels/Lv1.json", R"({"name": "Lv1", "components": [{"type": "LevelManagerSimple"}]})");
  }
  void Write(const std::string& file, const std::string& text) {
    test::WriteFile(root_ / file, text);
  }
  static std::vector<std::string> Lines(const std::vector<ContentError>& list) {
    std::vector<std::string> lines;
    for (const ContentError& entry : list) lines.push_back(entry.ToString());
    return lines;
  }

  test::TempDir temp_{"validate"};
  const fs::path root_ = temp_.path();
};

TEST_F(ValidateOperations, NamesEachUnknownOperationOnceWithItsFileAndPointer) {
  std::vector<ContentError> warnings;
  const std::vector<ContentError> errors = ValidateContent(root_, &warnings);
  const std::vector<std::string> expected = {
      "Animations/Hop.json: /states/0/events/1/operation: no operation \"PlayerSmsh\" on any "
      "component",
      "Animations/Hop.json: /states/0/events/2/operation: no operation \"ExecuteNextEvent\" on "
      "the components of \"Runner\" in Runner.json",
  };
  EXPECT_EQ(Lines(errors), expected);
}

// A scene's control may call an operation of any of the scene's objects, earlier or later.
TEST_F(ValidateOperations, AControlMayBindAnotherRootOfItsScene) {
  Write("Scenes/Bound.json", R"({"objects": [
    {"name": "Speaker", "components": [{"type": "AudioSource"}]},
    {"name": "Canvas", "components": [{"type": "UICanvas"}], "children": [
      {"name": "Play", "components": [{"type": "UIButton", "onClick": [
        {"target": "Speaker", "operation": "Play"}, {"target": "Later", "operation": "Stop"},
        {"target": "Later", "operation": "Stp"}]}]}]},
    {"name": "Later", "components": [{"type": "AudioSource"}]}]})");
  std::vector<std::string> bound;
  for (const std::string& line : Lines(ValidateContent(root_)))
    if (line.rfind("Scenes/Bound.json", 0) == 0) bound.push_back(line);
  ASSERT_EQ(bound.size(), 1u) << ::testing::PrintToString(bound);
  EXPECT_NE(bound[0].find("Stp"), std::string::npos) << bound[0];
}

TEST_F(ValidateOperations, AnOutOfRangeNumberLoadsAndWarnsWithoutFailing) {
  std::vector<ContentError> warnings;
  ValidateContent(root_, &warnings);
  const std::vector<std::string> lines = Lines(warnings);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind("Config/GameConfig.json: /publisher: 7 is none of the values of "
                           "Publisher",
                           0),
            0u)
      << lines[0];
  EXPECT_EQ(lines[1].rfind("Zip.json: /components/0/sliderLMR: 5 is none of the values", 0), 0u)
      << lines[1];

  // The game reads the number as it stands, so its own rule for it applies.
  PlatformOptions options;
  options.content = root_;
  std::unique_ptr<World> world = MakeWorld(options);
  AssetRef<GameConfig> config =
      world->service<Resources>().LoadAsset<GameConfig>("Config/GameConfig");
  ASSERT_TRUE(config);
  EXPECT_EQ(static_cast<int>(config->publisher), 7);
}

// Warnings alone leave the content valid; the program prints them and exits 0.
TEST_F(ValidateOperations, TheProgramPrintsWarningsAndStillPasses) {
  fs::remove(root_ / "Animations/Hop.json");
  fs::remove(root_ / "Runner.json");
  std::string arg0 = "zarq", arg1 = "validate", arg2 = "--content", arg3 = root_.string();
  char* argv[] = {arg0.data(), arg1.data(), arg2.data(), arg3.data()};
  ::testing::internal::CaptureStdout();
  const int exit = RunProgram(4, argv);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(exit, 0);
  EXPECT_NE(out.find("warning: Zip.json: /components/0/sliderLMR: 5 is none"), std::string::npos)
      << out;
  EXPECT_NE(out.find("is valid"), std::string::npos) << out;
}

TEST_F(ValidateOperations, TheRunningGameLogsAnEventNoComponentTakes) {
  PlatformOptions options;
  options.content = root_;
  std::unique_ptr<World> world = MakeWorld(options);
  ASSERT_NE(world->service<Resources>().Spawn("Runner"), nullptr);
  for (int i = 0; i < 30; ++i) world->Step(1.0 / 60.0);
  int logged = 0;
  for (const auto& line : world->log().lines())
    if (line.text.rfind("ANIMATION: Runner: no component has the operation \"PlayerSmsh\"", 0) == 0)
      ++logged;
  EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace zarq
