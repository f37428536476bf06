// The golden playthroughs of the shipped runner levels: each level is played from the splash
// with a saved record that has reached it, by the input script of tests/playthroughs/ that a
// player would swipe, and checked for its end, its music (and storm) and the saved record. A
// probe on every hazard and every edge of the track counts what the runner ran into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Platform.h"
#include "app/Sim.h"
#include "engine/content/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/SettingsStore.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/LevelEvent.h"
#include "level/LevelManagerSimple.h"
#include "player/EndingVolume.h"
#include "player/KillPlayer.h"
#include "player/ZarqPlayerController.h"
#include "shell/GameConfig.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

// Counts the runner's entries into the volume it is put on.
class RunIntoProbe : public Component {
 public:
  int touches = 0;
  std::vector<std::string> met;  // what it was, and when
  void OnTriggerEntered(Collider& other) override {
    if (other.object().tag != "Player") return;
    ++touches;
    met.push_back(object().path() + " at " + std::to_string(world().time().time()));
  }
  static void Describe(TypeBuilder<RunIntoProbe>&) {}
};
ZARQ_REGISTER(RunIntoProbe);

// The shipped level order: the position of each level in it decides which level a saved record
// that has reached that position plays.
std::vector<int> ShippedLevelOrder() {
  std::ifstream file(std::string(ZARQ_CONTENT_DIR) + "/Config/GameConfig.json");
  const nlohmann::json config = nlohmann::json::parse(file, nullptr, false);
  return config.is_discarded() ? std::vector<int>{} : config["levelOrder"].get<std::vector<int>>();
}

int PositionOf(int levelNumber) {
  const std::vector<int> order = ShippedLevelOrder();
  const auto found = std::find(order.begin(), order.end(), levelNumber);
  return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

struct Outcome {
  bool finished = false;         // the level has ended
  bool music = false;            // its stage music started
  bool storm = false;            // its storm started
  bool failed = false;           // the runner took a failing ending
  int hazards = 0;               // hazards the runner ran into
  int edges = 0;                 // fall edges and water it ran into
  int trail = 0;                 // trail pieces shown
  int completedEnds = 0;         // level ends the publisher was told of, completed
  int failedEnds = 0;            // and failed
  nlohmann::json saved;          // the saved record at the end
  std::string level;             // the level object that was played
  std::vector<std::string> met;  // every hazard and edge run into, and when
};

class RunnerPlaythrough : public ::testing::Test {
 protected:
  // The input script tests/playthroughs/`name`.jsonl.
  static std::optional<std::vector<ScriptEvent>> Script(const std::string& name) {
    std::ifstream text(std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() / "playthroughs" /
                       (name + ".jsonl"));
    EXPECT_TRUE(text) << "no playthrough " << name;
    std::string error;
    auto events = ParseInputScript(text, &error);
    EXPECT_TRUE(events) << name << ": " << error;
    return events;
  }

  // Plays the level resource Levels/Lv`level`, at its place in the shipped order, with the
  // script `name`.
  Outcome Play(int level, const std::string& name, double seconds) {
    const int position = PositionOf(level);
    EXPECT_GT(position, 0) << "Levels/Lv" << level << " is not in the level order";
    PlatformOptions options;
    options.content = ZARQ_CONTENT_DIR;
    options.clock = kDefaultSimClock;
    options.dataDir = temp_.path();
    std::filesystem::remove(temp_.path() / "settings.json");
    std::unique_ptr<World> world = MakeWorld(options);
    // A player who has reached this level, with sound and music on.
    world->service<SettingsStore>().SetString("GameDatas", nlohmann::json({{"levelInd", position},
                                                                           {"soundOn", true},
                                                                           {"music", true},
                                                                           {"haptic", true},
                                                                           {"musicVolume", 0.5},
                                                                           {"soundFXVolume", 1.0}})
                                                               .dump());
    EXPECT_TRUE(world->service<Scenes>().LoadNow("Splash"));
    auto events = Script(name);
    std::vector<Ref<RunIntoProbe>> hazards;
    std::vector<Ref<RunIntoProbe>> edges;
    bool probed = false;
    std::size_t next = 0;
    const double interval = 1.0 / 60.0;
    const long frames = static_cast<long>(seconds * 60.0);
    for (long frame = 0; frame < frames; ++frame) {
      const double now = static_cast<double>(frame) * interval;
      while (events && next < events->size() && (*events)[next].t <= now + 1e-9)
        FireScriptEvent(*world, (*events)[next++]);
      world->Step(interval);
      if (!probed && world->FindFirst<LevelManagerSimple>()) {
        probed = true;
        for (KillPlayer* hazard : world->FindAll<KillPlayer>(true))
          hazards.emplace_back(hazard->object().AddComponent<RunIntoProbe>());
        for (LevelEvent* event : world->FindAll<LevelEvent>(true)) {
          const EventingScript* script = event->GetComponent<EventingScript>();
          if (script && script->eventing.fallPlayer)
            edges.emplace_back(event->object().AddComponent<RunIntoProbe>());
        }
        for (EndingVolume* volume : world->FindAll<EndingVolume>(true))
          if (volume->ending != EndingKind::Finish)
            edges.emplace_back(volume->object().AddComponent<RunIntoProbe>());
      }
    }
    Outcome outcome;
    if (const GameManager* director = world->FindFirst<GameManager>()) {
      outcome.finished = director->levelFinished;
      outcome.music = director->musicStart;
      outcome.storm = director->stormStarted;
    }
    if (const ZarqPlayerController* runner = world->FindFirst<ZarqPlayerController>()) {
      outcome.failed = runner->gameEnded || runner->touchedWater || runner->gameWillFail;
      outcome.trail = static_cast<int>(runner->dollarChildObjectsActive.size());
    }
    if (const LevelManagerSimple* level = world->FindFirst<LevelManagerSimple>())
      outcome.level = level->object().name;
    for (const Ref<RunIntoProbe>& probe : hazards) {
      if (!probe) continue;
      outcome.hazards += probe->touches;
      outcome.met.insert(outcome.met.end(), probe->met.begin(), probe->met.end());
    }
    for (const Ref<RunIntoProbe>& probe : edges) {
      if (!probe) continue;
      outcome.edges += probe->touches;
      outcome.met.insert(outcome.met.end(), probe->met.begin(), probe->met.end());
    }
    for (const nlohmann::json& event : world->service<Analytics>().events()) {
      if (event.value("event", "") != "gameFinished") continue;
      ++(event.value("completed", false) ? outcome.completedEnds : outcome.failedEnds);
    }
    const SettingsStore& store = world->service<SettingsStore>();
    if (store.HasKey("GameDatas"))
      outcome.saved = nlohmann::json::parse(store.GetString("GameDatas"), nullptr, false);
    return outcome;
  }

  test::TempDir temp_{"playthrough"};
};

// One run of a level: the level resource's number, the script and how long to play it.
struct Playthrough {
  int number;
  const char* script;
  double seconds;
};

void PrintTo(const Playthrough& run, std::ostream* out) {
  *out << run.script;
}

std::string RunName(const ::testing::TestParamInfo<Playthrough>& info) {
  std::string name = info.param.script;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

class RunnerLevelFinished : public RunnerPlaythrough,
                            public ::testing::WithParamInterface<Playthrough> {};

TEST_P(RunnerLevelFinished, ByItsScriptClearOfEveryHazardAndSaved) {
  const Playthrough& run = GetParam();
  const Outcome outcome = Play(run.number, run.script, run.seconds);
  EXPECT_EQ(outcome.level, "Lv" + std::to_string(run.number));
  EXPECT_TRUE(outcome.finished);
  EXPECT_TRUE(outcome.music);
  EXPECT_EQ(outcome.storm, run.number == 3 || run.number == 14);
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(outcome.hazards, 0) << ::testing::PrintToString(outcome.met);
  EXPECT_EQ(outcome.edges, 0) << ::testing::PrintToString(outcome.met);
  EXPECT_GE(outcome.trail, 25);  // most of the dollars on the way
  // Completed once: the next level is saved (after the last one, random levels), with the
  // level's gems.
  const int position = PositionOf(run.number);
  const int count = static_cast<int>(ShippedLevelOrder().size());
  EXPECT_EQ(outcome.saved["levelInd"], std::min(position + 1, count));
  EXPECT_EQ(outcome.saved["gemCount"], 10);
}

INSTANTIATE_TEST_SUITE_P(Shipped, RunnerLevelFinished,
                         ::testing::Values(Playthrough{1, "Lv1.finish", 50},
                                           Playthrough{2, "Lv2.finish", 60},
                                           Playthrough{3, "Lv3.finish", 60},
                                           Playthrough{15, "Lv15.finish", 60},
                                           Playthrough{14, "Lv14.finish", 65}),
                         RunName);

// Lv1 has no edge: its runner strays into a hazard, which smashes it. The others lose theirs
// over the side of a bridge or into a pond. Each way the level fails.
class RunnerLevelStrayed : public RunnerPlaythrough,
                           public ::testing::WithParamInterface<Playthrough> {};

TEST_P(RunnerLevelStrayed, IntoAHazardOrOverAnEdgeAndFails) {
  const Playthrough& run = GetParam();
  const Outcome outcome = Play(run.number, run.script, run.seconds);
  EXPECT_GE(run.number == 1 ? outcome.hazards : outcome.edges, 1);
  EXPECT_TRUE(outcome.failed);
  EXPECT_TRUE(outcome.finished);
  // A failed level is played again: the saved level stays where it was.
  if (!outcome.saved.is_null()) {
    EXPECT_EQ(outcome.saved["levelInd"], PositionOf(run.number));
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RunnerLevelStrayed,
                         ::testing::Values(Playthrough{1, "Lv1.hazard", 50},
                                           Playthrough{2, "Lv2.fall", 60},
                                           Playthrough{3, "Lv3.water", 60},
                                           Playthrough{15, "Lv15.fall", 60},
                                           Playthrough{14, "Lv14.water", 60}),
                         RunName);

// The other levels of the order, each played through as its player would: the wardrobe stocked,
// the zombie knocked down, the quiz answered, the duel won, the nails painted, the beauty run
// brought to the customer, the multiplier run flown and the zip lines slid. Each is completed
// once, saves the next level and credits the level's gems.
class LevelFinished : public RunnerPlaythrough,
                      public ::testing::WithParamInterface<Playthrough> {};

TEST_P(LevelFinished, ByItsScriptAndSaved) {
  const Playthrough& run = GetParam();
  const Outcome outcome = Play(run.number, run.script, run.seconds);
  EXPECT_EQ(outcome.level, "Lv" + std::to_string(run.number));
  EXPECT_TRUE(outcome.finished);
  EXPECT_TRUE(outcome.music);
  EXPECT_EQ(outcome.completedEnds, 1);
  EXPECT_EQ(outcome.failedEnds, 0) << ::testing::PrintToString(outcome.met);
  EXPECT_EQ(outcome.saved.value("levelInd", 0), PositionOf(run.number) + 1);
  EXPECT_EQ(outcome.saved.value("gemCount", 0), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, LevelFinished,
    ::testing::Values(Playthrough{21, "Lv21.finish", 30}, Playthrough{22, "Lv22.finish", 45},
                      Playthrough{23, "Lv23.finish", 45}, Playthrough{24, "Lv24.finish", 40},
                      Playthrough{4, "Lv4.finish", 30}, Playthrough{5, "Lv5.finish", 20},
                      Playthrough{6, "Lv6.finish", 20}, Playthrough{7, "Lv7.finish", 20},
                      Playthrough{8, "Lv8.finish", 35}, Playthrough{9, "Lv9.finish", 40},
                      Playthrough{10, "Lv10.finish", 40}),
    RunName);

// The ways those levels are lost: a zombie that reaches the runner eats it, the duel's throw
// loses to the opponent's, the beauty run's runner steers into an obstacle, and the runs up to
// the multiplier run and the zip lines have a hazard in a lane. The level fails once; the saved
// level stays where it was and no gems are credited.
class LevelFailed : public RunnerPlaythrough, public ::testing::WithParamInterface<Playthrough> {};

TEST_P(LevelFailed, ByItsScriptAndPlayedAgain) {
  const Playthrough& run = GetParam();
  const Outcome outcome = Play(run.number, run.script, run.seconds);
  EXPECT_EQ(outcome.level, "Lv" + std::to_string(run.number));
  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.failedEnds, 1);
  EXPECT_EQ(outcome.completedEnds, 0);
  EXPECT_EQ(outcome.saved.value("levelInd", 0), PositionOf(run.number));
  EXPECT_EQ(outcome.saved.value("gemCount", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFailed,
                         ::testing::Values(Playthrough{4, "Lv4.eaten", 20},
                                           Playthrough{6, "Lv6.lost", 20},
                                           Playthrough{8, "Lv8.obstacle", 30},
                                           Playthrough{9, "Lv9.hazard", 20},
                                           Playthrough{10, "Lv10.hazard", 20}),
                         RunName);

// A first run of the whole order from the splash: each level finished by its own playthrough,
// timed from its start, and the level-end panel's next button pressed. Once the saved level
// reaches the last of the order, every start picks a level at random (the last one too), and
// every completed level has added its gems. The sim's seed is fixed, so the duel's opponent
// throws the same sign in every run: Lv6's playthrough throws the one that beats it.
TEST_F(RunnerPlaythrough, TheWholeOrderIsPlayedFromTheSplashIntoRandomLevels) {
  const std::vector<int> order = ShippedLevelOrder();
  ASSERT_FALSE(order.empty());
  PlatformOptions options;
  options.content = ZARQ_CONTENT_DIR;
  options.clock = kDefaultSimClock;
  options.dataDir = temp_.path();
  std::unique_ptr<World> world = MakeWorld(options);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Splash"));
  ScriptEvent next;
  next.kind = ScriptEvent::Kind::Press;
  next.name = "ZarqPrefab/GameUI/LevelComplete/Continue/NextButton";

  std::vector<std::string> started;
  Ref<GameManager> current;
  std::optional<std::vector<ScriptEvent>> events;
  std::size_t due = 0;
  double firstStart = -1.0;
  double offset = 0.0;
  double pressAt = -1.0;
  bool pressed = false;
  std::string unscripted;  // the first level of the order with no finishing playthrough yet
  const double interval = 1.0 / 60.0;
  for (long frame = 0; frame < 60L * 60 * 12 && unscripted.empty(); ++frame) {
    const double now = static_cast<double>(frame) * interval;
    while (events && due < events->size() && (*events)[due].t + offset <= now + 1e-9)
      FireScriptEvent(*world, (*events)[due++]);
    if (pressAt >= 0.0 && now >= pressAt) {
      FireScriptEvent(*world, next);
      pressAt = -1.0;
    }
    world->Step(interval);
    GameManager* director = world->FindFirst<GameManager>();
    const LevelManagerSimple* level = world->FindFirst<LevelManagerSimple>();
    if (director && level && director != current.get()) {
      current = Ref<GameManager>(director);
      started.push_back(level->object().name);
      if (started.size() == order.size()) break;  // the first random level
      const int number = order[started.size() - 1];
      ASSERT_EQ(level->object().name, "Lv" + std::to_string(number));
      if (firstStart < 0.0) firstStart = now;
      offset = now - firstStart;
      const std::string name = "Lv" + std::to_string(number) + ".finish";
      if (!std::filesystem::exists(std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() /
                                   "playthroughs" / (name + ".jsonl"))) {
        unscripted = name;
        break;
      }
      events = Script(name);
      due = 0;
      pressed = false;
    }
    // The panel opens 1.5 s after the level ends.
    if (current && current->levelFinished && !pressed) {
      pressed = true;
      pressAt = now + 2.5;
    }
  }
  const GameConfig& config = *world->FindFirst<ZarqPrefab>()->gameConfig;
  const SettingsStore& store = world->service<SettingsStore>();
  const nlohmann::json saved = nlohmann::json::parse(store.GetString("GameDatas"), nullptr, false);
  const int completed = static_cast<int>(started.size()) - 1;
  EXPECT_EQ(saved["gemCount"], config.dynamicConfig.LevelCompletedGC * completed);
  if (!unscripted.empty()) {
    // A level that has no playthrough yet ends the run there, after the ones before it.
    std::printf("The whole-order run stops at %s: it has no playthrough yet.\n",
                unscripted.c_str());
    EXPECT_EQ(saved["levelInd"], static_cast<int>(started.size()));
    return;
  }
  ASSERT_EQ(started.size(), order.size()) << ::testing::PrintToString(started);
  const int random = world->FindFirst<ZarqPrefab>()->currentLevelInd;
  EXPECT_GE(random, config.minRandomLevelStart);
  EXPECT_LE(random, static_cast<int>(order.size()));
  EXPECT_EQ(saved["levelInd"], static_cast<int>(order.size()));
  EXPECT_EQ(saved["randomizeLevel"], true);
}

}  // namespace
}  // namespace zarq
