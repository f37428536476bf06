// The shipped game played through the sim with taps only, as a new player would: a level is
// completed and the next one loaded, a failed level retried; the pause button takes its tap
// from the runner; the menu scene leads into the game; and the interface is laid out for a
// portrait phone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Platform.h"
#include "app/Sim.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UserInterface.h"
#include "tests/support/SavedLevel.h"
#include "tests/support/ScriptedSim.h"

namespace zarq {
namespace {

using Json = nlohmann::ordered_json;

// The shipped game from `scene`, by default at the first runner level of the order (0: a first
// start).
Json RunShipped(const std::string& script, double seconds, std::vector<std::string> watch = {},
                const std::string& scene = "Splash",
                int savedLevel = test::kFirstShippedRunnerLevel) {
  test::TempDir data("game-loop");
  if (savedLevel > 0) test::SaveLevelToPlay(data.path(), savedLevel);
  SimOptions options = test::ShippedSim();
  options.platform.dataDir = data.path();
  options.scene = scene;
  options.seconds = seconds;
  options.watch = std::move(watch);
  return test::RunScripted(std::move(options), script);
}

std::vector<std::string> Texts(const Json& report) {
  std::vector<std::string> texts;
  for (const auto& entry : report["ui"]["texts"]) texts.push_back(entry["text"]);
  return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

int Count(const Json& list, const std::string& key, const std::string& value) {
  int count = 0;
  for (const auto& entry : list) count += entry.contains(key) && entry[key] == value ? 1 : 0;
  return count;
}

// To the left, clear of the first level's hazard, which smashes the runner.
const char* kSwipe = R"(
{"t": 6.0, "pointer": "down", "x": 540, "y": 600}
{"t": 6.1, "pointer": "move", "x": 480, "y": 600}
{"t": 6.2, "pointer": "up", "x": 480, "y": 600}
)";

// The first level's golden playthrough, which finishes it clear of its hazards.
std::string FirstLevelFinished() {
  std::ifstream file(std::string(ZARQ_TEST_FIXTURES) + "/../playthroughs/Lv1.finish.jsonl");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(GameLoopSimTest, ALevelIsCompletedTheNextLoadedAndAFailedOneRetried) {
  // The level is complete at about 43 s; its panel opens 1.5 s later.
  const Json atPanel = RunShipped(FirstLevelFinished(), 45.5);
  const std::vector<std::string> panel = Texts(atPanel);
  EXPECT_TRUE(Has(panel, "LEVEL COMPLETE"));
  EXPECT_TRUE(Has(panel, "10"));  // the level's gems
  EXPECT_TRUE(Has(panel, "NEXT"));
  // Saved at the level's end, with no pause or quit.
  const Json saved = Json::parse(std::string(atPanel["store"]["GameDatas"]));
  EXPECT_EQ(saved["levelInd"], 6);
  EXPECT_EQ(saved["gemCount"], 10);

  const std::string script = FirstLevelFinished() + R"(
{"t": 46.0, "press": "ZarqPrefab/GameUI/LevelComplete/Continue/NextButton"}
{"t": 49.0, "key": "J", "down": true}
{"t": 49.1, "key": "J", "down": false}
{"t": 49.2, "key": "J", "down": true}
{"t": 49.3, "key": "J", "down": false}
{"t": 51.0, "press": "ZarqPrefab/GameUI/GameOver/Continue/RetryButton"}
)";
  const Json failed = RunShipped(script, 50.9);
  EXPECT_TRUE(Has(Texts(failed), "Level Failed"));
  EXPECT_TRUE(Has(Texts(failed), "LEVEL 6"));

  const Json end =
      RunShipped(script, 53.0, {"ZarqPrefab.currentLevelInd", "ZarqPrefab.levelRestartCount"});
  EXPECT_EQ(end["watch"]["ZarqPrefab.currentLevelInd"], 6);
  EXPECT_EQ(end["watch"]["ZarqPrefab.levelRestartCount"], 1);  // kept by the retry
  std::vector<std::string> story;
  for (const auto& event : end["analytics"]) {
    if (event["event"] == "gameStarted") story.push_back("start " + std::string(event["level"]));
    if (event["event"] == "gameFinished")
      story.push_back(event["completed"] ? "completed" : "failed");
  }
  EXPECT_EQ(story,
            (std::vector<std::string>{"start 5", "completed", "start 6", "failed", "start 6"}));
  EXPECT_EQ(Count(end["haptics"], "type", "SoftImpact"), 2);  // next and retry
  int transitions = 0;
  for (const auto& sound : end["sounds"])
    transitions += sound["event"] == "play" && sound["clip"] == "Audio/Effects/Transition";
  EXPECT_EQ(transitions, 2);
  const Json record = Json::parse(std::string(end["store"]["GameDatas"]));
  EXPECT_EQ(record["levelInd"], 6);
  EXPECT_EQ(record["gemCount"], 10);  // a failed level adds nothing by itself
}

TEST(GameLoopSimTest, ATapOnThePauseButtonDoesNotSteerTheRunner) {
  const char* script = R"(
{"t": 6.0, "pointer": "down", "x": 110, "y": 1810}
{"t": 6.1, "pointer": "up", "x": 110, "y": 1810}
)";
  const Json paused = RunShipped(script, 7.0, {"GameManager._playerInput"});
  EXPECT_EQ(paused["watch"]["GameManager._playerInput"], false);
  EXPECT_TRUE(Has(Texts(paused), "PAUSED"));

  const std::string resumed = std::string(script) + R"(
{"t": 7.0, "press": "ZarqPrefab/GameUI/PauseMenu/ResumeButton"}
{"t": 8.0, "pointer": "down", "x": 540, "y": 600}
{"t": 8.1, "pointer": "move", "x": 600, "y": 600}
{"t": 8.2, "pointer": "up", "x": 600, "y": 600}
)";
  const Json running = RunShipped(resumed, 9.0, {"GameManager._playerInput"});
  EXPECT_EQ(running["watch"]["GameManager._playerInput"], true);
  EXPECT_FALSE(Has(Texts(running), "PAUSED"));
}

TEST(GameLoopSimTest, DraggingTheMusicSliderToItsLeftEndSwitchesMusicOff) {
  const std::string script = std::string(kSwipe) + R"(
{"t": 8.0, "press": "ZarqPrefab/GameUI/HUD/PauseButton"}
{"t": 8.5, "pointer": "down", "x": 620, "y": 1380}
{"t": 8.6, "pointer": "move", "x": 100, "y": 1380}
{"t": 8.7, "pointer": "up", "x": 100, "y": 1380}
{"t": 9.0, "press": "ZarqPrefab/GameUI/PauseMenu/ResumeButton"}
{"t": 9.5, "app": "quit"}
)";
  const Json report = RunShipped(script, 10.0);
  const Json record = Json::parse(std::string(report["store"]["GameDatas"]));
  EXPECT_EQ(record["music"], false);
  EXPECT_EQ(record["musicVolume"], 0.0);
  EXPECT_EQ(record["soundOn"], true);
}

TEST(GameLoopSimTest, APressOnAHiddenControlFailsClearly) {
  const Json report = RunShipped(
      R"({"t": 4.0, "press": "ZarqPrefab/GameUI/LevelComplete/Continue/NextButton"})", 5.0);
  bool said = false;
  for (const auto& line : report["log"])
    said = said || std::string(line).find(
                       "input line 1: cannot press \"ZarqPrefab/GameUI/"
                       "LevelComplete/Continue/NextButton\": it is hidden") != std::string::npos;
  EXPECT_TRUE(said);
}

TEST(GameLoopSimTest, TheMenuShowsWhereThePlayerIsAndPlays) {
  const Json menu = RunShipped(R"({"t": 1.0, "press": "Menu/PlayButton"})", 3.0, {}, "Menu", 0);
  const Json before = RunShipped("", 0.5, {}, "Menu", 0);
  EXPECT_TRUE(Has(Texts(before), "zarq"));
  EXPECT_TRUE(Has(Texts(before), "LEVEL 1"));
  EXPECT_TRUE(Has(Texts(before), "Sound On"));
  EXPECT_EQ(menu["scene"], "Level");
}

// Every control at least 120 reference pixels tall, on the screen, and no two controls that
// show together overlapping.
TEST(GameLoopSimTest, TheInterfaceIsLaidOutForAPortraitPhone) {
  PlatformOptions options;
  options.content = ZARQ_CONTENT_DIR;
  std::unique_ptr<World> world = MakeWorld(options);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Menu"));
  const UserInterface& ui = world->service<UserInterface>();
  std::vector<UISelectable*> controls;
  for (SceneObject* root : world->roots())
    for (UISelectable* control : root->GetComponentsInChildren<UISelectable>(true))
      controls.push_back(control);
  ASSERT_GT(controls.size(), 20u);
  // Controls of one panel show together; the panels (those that animate, and the holders
  // right under a canvas) take turns.
  const auto group = [](const UISelectable& control) {
    for (const SceneObject* at = control.object().parent(); at; at = at->parent()) {
      if (at->GetComponent<UICanvas>() || at->GetComponent<Animator>()) return at->path();
      if (at->parent() && at->parent()->GetComponent<UICanvas>()) return at->path();
    }
    return std::string();
  };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const SceneObject& object = controls[i]->object();
    SCOPED_TRACE(object.path());
    const std::optional<ScreenRect> rect = ui.RectOnScreen(object);
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->max.y - rect->min.y, 120.0f);
    EXPECT_GE(rect->min.x, 0.0f);
    EXPECT_GE(rect->min.y, 0.0f);
    EXPECT_LE(rect->max.x, 1080.0f);
    EXPECT_LE(rect->max.y, 1920.0f);
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (group(*controls[i]) != group(*controls[j])) continue;
      const std::optional<ScreenRect> other = ui.RectOnScreen(controls[j]->object());
      const bool overlap = rect->min.x < other->max.x && other->min.x < rect->max.x &&
                           rect->min.y < other->max.y && other->min.y < rect->max.y;
      EXPECT_FALSE(overlap) << "overlaps " << controls[j]->object().path();
    }
  }
}

}  // namespace
}  // namespace zarq
