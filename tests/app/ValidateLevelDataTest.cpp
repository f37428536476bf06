// What `zarq validate` says of level data the game takes for granted: a level order that
// names levels with a level manager, stages with their set-up, the effect pools a level uses,
// timelines whose every child is a stage event, sliding events that name their zip line,
// declared tags and layers, pick-ups that the runner can reach, and level events that call
// what exists. Each error names the file
// and the place in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Validate.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

std::vector<std::string> Lines(const std::vector<ContentError>& errors) {
  std::vector<std::string> lines;
  for (const ContentError& error : errors) lines.push_back(error.ToString());
  return lines;
}

TEST(ValidateLevelData, EachFaultOfTheLevelDataIsNamedWithItsFileAndPlace) {
  const std::vector<std::string> expected = {
      "Config/GameConfig.json: /minRandomLevelStart: must be between 1 and the number of levels "
      "in levelOrder less one (2)",
      "Config/GameConfig.json: /levelOrder/1: no level Levels/Lv7.json",
      "Config/GameConfig.json: /levelOrder/2: Levels/Lv2 has no LevelManagerSimple",
      "Levels/Lv1.json: /Lv1#LevelManagerSimple/levelStages/1: \"Lv1/Bare\" has no "
      "StageSetupSimple",
      "Scenes/Level.json: /GameManager#GameManager/_collectGoldFX: is empty, but "
      "Lv1/Carrier/Runner (PlayerColliderChecking) in Levels/Lv1.json shows its effects",
      "FinishConfettiSet.json: /: is missing: the level start fills the finish confetti pool "
      "from it",
      "Levels/Lv1.json: /Lv1/Stage1/Timeline#TimeLineEvents/1: the timeline's child "
      "\"Forgotten\" has no EventingScript",
      "Levels/Lv1.json: /Lv1/Stage1/Slide#EventingScript/eventing/sliderManager: startSliding "
      "and endSliding need the SliderManager they act on",
      "Levels/Lv1.json: /Lv1/Stage1/GemInTheSky/tag: the tag \"Colectible\" is not declared in "
      "Config/Tags.json",
      "Levels/Lv1.json: /Lv1/Bare/layer: layer 19 has no name in Config/Layers.json",
      "Levels/Lv1.json: /Lv1/Stage1/GemInTheField#Collector: no collector of the runner reaches "
      "it: 6.00 across and 0.50 up from the track",
      "Levels/Lv1.json: /Lv1/Stage1/GemInTheSky#Collector: no collector of the runner reaches "
      "it: 0.00 across and 4.00 up from the track",
      "Levels/Lv1.json: /Lv1/Stage1/Cue#LevelEvent/bindings/1: \"Lv1/Carrier/Runner\" has no "
      "component with the operation WaterTouchd",
      "Levels/Lv1.json: /Lv1/Stage1/Cue#LevelEvent/directorCalls/1: the level director has no "
      "operation \"StartMusik\" without an argument",
  };
  EXPECT_EQ(Lines(ValidateContent(test::FixtureContent("levelchecks"))), expected);
}

// Random mode picks from minRandomLevelStart to the last level, so it must leave at least two
// to pick from; a single level is its own random choice.
TEST(ValidateLevelData, TheLowestRandomLevelLeavesTwoToPickFrom) {
  struct Case {
    int levels;
    int lowest;
    bool valid;
  };
  const Case cases[] = {{3, 1, true}, {3, 2, true},  {3, 3, false}, {3, 0, false},
                        {1, 1, true}, {1, 2, false}, {2, 1, true},  {2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels from " + std::to_string(c.lowest));
    test::TempContent content("randomstart");
    std::string order;
    for (int level = 1; level <= c.levels; ++level) {
      order += (level > 1 ? ", " : "") + std::to_string(level);
      content.Write("Levels/Lv" + std::to_string(level),
                    R"({"name": "Lv", "components": [{"type": "LevelManagerSimple"}]})");
    }
    for (const char* pipeline : {"Low", "Medium", "High"})
      content.Write(std::string("Config/RenderPipelines/") + pipeline,
                    R"({"asset": "RenderPipelineAsset"})");
    content.Write("Config/GameConfig",
                  R"({"asset": "GameConfig", "splashRPs": ["Config/RenderPipelines/Low",
      "Config/RenderPipelines/Medium", "Config/RenderPipelines/High"], "gamePlayRPs": [
      "Config/RenderPipelines/Low", "Config/RenderPipelines/Medium",
      "Config/RenderPipelines/High"], "minRandomLevelStart": )" +
                      std::to_string(c.lowest) + R"(, "levelOrder": [)" + order + "]}");
    const std::vector<std::string> errors = Lines(ValidateContent(content.root()));
    EXPECT_EQ(errors.empty(), c.valid) << ::testing::PrintToString(errors);
  }
}

}  // namespace
}  // namespace zarq
