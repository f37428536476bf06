// The level director: level choice and progression, stage set-up with its static zombies,
// the countdown and the level's time, on a small content set with levelOrder [4, 2, 9].
#include <gtest/gtest.h>

#include <set>

#include "app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/Fixtures.h"
#include "zombies/ZombieController.h"

namespace zarq {
namespace {

// Loads scenes of a small content set into a world and checks what the director's start leaves
// behind. StartLevel loads a scene and steps one frame; the tests then read the director, the root
// with its saved data, and the analytics events. The world lives for the whole test, so a second
// StartLevel acts as the next play: root, saved data and recorded events carry over, while the
// spawned level is replaced. Tests use this by changing saved fields between two loads and
// checking the second. Root and Data need an earlier StartLevel, because the level start is what
// spawns the root.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { world_ = test::FixtureWorld("level"); }

  // One load of the level scene, run up to its first frame.
  GameManager& StartLevel(const std::string& scene = "Level") {
    EXPECT_TRUE(world_->service<Scenes>().LoadNow(scene));
    // This frame already counts on the level's timers, so tests that step 60 more frames expect 61
    // frames of time.
    world_->Step(1.0 / 60.0);
    return *world_->FindFirst<GameManager>();
  }

  std::string SpawnedLevel() const {
    // Names are tried in this fixed order and the first one present is returned, so a result of
    // "Lv2" also shows that Lv4 from an earlier load is gone. With none present the result is the
    // empty string.
    for (const char* name : {"Lv4", "Lv2", "Lv9"})
      if (world_->FindByName(name)) return name;
    return "";
  }

  ZarqPrefab& Root() const { return *world_->FindFirst<ZarqPrefab>(); }
  GameDatas& Data() const { return *Root().gameData; }

  std::vector<std::string> StartedLevels() const {
    // Events pile up over the loads of one test, so back() is the newest start. The level they
    // carry is the position in the order as text: Lv4 is reported as "1".
    std::vector<std::string> started;
    for (const auto& event : world_->service<Analytics>().events())
      if (event["event"] == "gameStarted") started.push_back(event["level"]);
    return started;
  }

  std::unique_ptr<World> world_;
};

TEST_F(GameManagerTest, LevelsFollowTheOrderThenTurnRandom) {
  GameManager& first = StartLevel();
  EXPECT_NE(first._zarqPrefab.get(), nullptr);  // spawned, none was there
  EXPECT_EQ(SpawnedLevel(), "Lv4");
  EXPECT_EQ(StartedLevels(), std::vector<std::string>({"1"}));
  EXPECT_EQ(Data().lastPlayedLevelInd, 1);
  // Raised after the very first start, while the order still has levels left. The flag alone
  // therefore does not make the next play random: after the completion below, the second load
  // still gives Lv2.
  EXPECT_TRUE(Data().randomizeLevel);

  first.AdvanceLevelOnCompletion();
  EXPECT_EQ(Data().levelInd, 2);
  GameManager& second = StartLevel();
  EXPECT_EQ(SpawnedLevel(), "Lv2");
  EXPECT_EQ(StartedLevels().back(), "2");

  second.AdvanceLevelOnCompletion();
  EXPECT_EQ(Data().levelInd, 3);
  std::set<std::string> seen;
  // No completion happens between these loads, so the draw alone picks the level. If the draws are
  // even and independent, the chance that 30 of them miss one of the three levels is roughly 1 in
  // 60,000.
  for (int run = 0; run < 30; ++run) {
    StartLevel();
    seen.insert(SpawnedLevel());
    const int chosen = Root().currentLevelInd;
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, 3);
    EXPECT_TRUE(Data().randomizeLevel);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Lv4", "Lv2", "Lv9"}));
}

TEST_F(GameManagerTest, CompletingPastTheLastLevelStaysOnItInRandomMode) {
  StartLevel();
  // Puts the saved position and the one being played on the last place of the order without
  // playing up to it; the loaded level is still Lv4.
  Data().levelInd = 3;
  Root().currentLevelInd = 3;
  // With this flag set a level keeps its number. Clearing it means the 3 below comes from reaching
  // the end of the order.
  world_->FindFirst<LevelManagerSimple>()->dontIncreaseLevelId = false;
  world_->FindFirst<GameManager>()->AdvanceLevelOnCompletion();
  EXPECT_EQ(Data().levelInd, 3);
  EXPECT_TRUE(Data().randomizeLevel);
}

TEST_F(GameManagerTest, ALevelThatKeepsItsNumberIsReplayed) {
  StartLevel();
  Data().levelInd = 3;
  // Lets the saved position choose the level; with the flag raised the load could draw another
  // one.
  Data().randomizeLevel = false;
  StartLevel();  // Lv9 keeps dontIncreaseLevelId at true
  ASSERT_EQ(SpawnedLevel(), "Lv9");
  world_->FindFirst<GameManager>()->AdvanceLevelOnCompletion();
  EXPECT_EQ(Data().levelInd, 3);
}

TEST_F(GameManagerTest, ASavedLevelOutsideTheOrderPlaysTheNearestOne) {
  StartLevel();
  // The order has three positions, so 7 is brought back to 3, which is Lv9, and the log says so.
  Data().levelInd = 7;
  Data().randomizeLevel = false;
  StartLevel();
  EXPECT_EQ(SpawnedLevel(), "Lv9");
  EXPECT_EQ(Root().currentLevelInd, 3);
  EXPECT_TRUE(world_->log().Contains("outside the level order"));
}

TEST_F(GameManagerTest, TestModePlaysThePlacedLevelAndIgnoresTheCarriedStage) {
  StartLevel();
  const int lastPlayed = Data().lastPlayedLevelInd;
  // A normal start leaves this raised, so finding it still false after the load shows that test
  // mode did not touch it.
  Data().randomizeLevel = false;
  Root().currentStage = 1;
  GameManager& manager = StartLevel("LevelTest");
  EXPECT_EQ(SpawnedLevel(), "Lv2");  // the one placed in the scene, no other spawned
  // The one event comes from the normal start above; the test-mode load adds none.
  EXPECT_EQ(StartedLevels().size(), 1u);
  EXPECT_EQ(Data().lastPlayedLevelInd, lastPlayed);
  EXPECT_FALSE(Data().randomizeLevel);
  EXPECT_EQ(manager._levelManager->stageIndex, 0);
  // Left as it was, whereas a normal start uses the carried stage up and sets it back to 0.
  EXPECT_EQ(Root().currentStage, 1);
}

TEST_F(GameManagerTest, CarriedStageAndRestartCount) {
  StartLevel();
  Root().currentStage = 1;
  Root().levelRestartCount = 2;
  Root().restartLevel = true;
  GameManager& retried = StartLevel();
  EXPECT_EQ(retried._levelManager->stageIndex, 1);
  // The start takes the carried stage once: stageIndex becomes 1 and the carry returns to 0, so a
  // later start does not inherit it.
  EXPECT_EQ(Root().currentStage, 0);
  EXPECT_EQ(Root().levelRestartCount, 2);
  // The count survives a load only as a restart: 2 stays 2 with the flag raised and drops to 0
  // without it.
  Root().restartLevel = false;
  StartLevel();
  EXPECT_EQ(Root().levelRestartCount, 0);
}

TEST_F(GameManagerTest, StaticZombiesArePlacedAndCounted) {
  GameManager& manager = StartLevel();
  const LevelManagerSimple& level = *manager._levelManager;
  ASSERT_EQ(level.stages.size(), 2u);
  ASSERT_EQ(level.stages[0].staticZombies.size(), 3u);
  EXPECT_EQ(manager.activeZombies, 2);  // the sleeper starts hidden and is not counted

  SceneObject& walker = *world_->FindByPath("Lv4/Stage1/Content/Walker");
  const ZombieController& walkerControl = *walker.GetComponent<ZombieController>();
  EXPECT_EQ(walker.transform().position(), Vec3(1, 0, 20));
  EXPECT_NEAR(walker.transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FLOAT_EQ(walkerControl._health, 40.0f);
  EXPECT_FLOAT_EQ(walkerControl._healthStarted, 40.0f);
  EXPECT_FLOAT_EQ(walkerControl._targetSeeRange, 6.0f);
  EXPECT_EQ(walkerControl.zombieBehaviour, ZombieBehaviour::walking);
  EXPECT_EQ(walker.transform().localScale, Vec3(0.5f, 2.0f, 1.0f));

  // The sleeper is placed like the others and can be found by its path; it is just not shown.
  EXPECT_FALSE(world_->FindByPath("Lv4/Stage1/Content/Sleeper")->shown());
  SceneObject& boss = *world_->FindByPath("Lv4/Stage1/Content/Boss");
  EXPECT_EQ(boss.transform().localScale, Vec3(1.6f));
  EXPECT_TRUE(boss.GetComponent<ZombieController>()->boss);
  EXPECT_FLOAT_EQ(boss.GetComponent<ZombieController>()->_groundYPos, 2.0f);
  EXPECT_EQ(boss.GetComponent<ZombieController>()->_zombieMechanismBehaviour,
            ZombieMechanismBehaviour::RunAway);
}

TEST_F(GameManagerTest, StagesAdvanceAndThePastTheLastCompletesTheLevel) {
  GameManager& manager = StartLevel();
  LevelManagerSimple& level = *manager._levelManager;
  SceneObject& first = *level.stages[0].stageObjects;
  SceneObject& second = *level.stages[1].stageObjects;
  EXPECT_TRUE(first.shown());
  EXPECT_FALSE(second.shown());

  manager.NextStage();
  EXPECT_EQ(level.stageIndex, 1);
  EXPECT_FALSE(first.shown());
  EXPECT_TRUE(second.shown());

  // The index is already 1, the last of two stages, so this call completes the level and fills in
  // its grants of 50 coins and 3 gems.
  manager.NextStage();
  EXPECT_EQ(manager._levelCompletedCoinCount, 50);
  EXPECT_EQ(manager._totalGemCount, 3);
  const auto& requests = world_->service<Haptics>().requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().type, HapticType::MediumImpact);
}

TEST_F(GameManagerTest, CountdownStopsAtOneAndHoldsWhileAChoiceIsResolved) {
  GameManager& manager = StartLevel();
  LevelManagerSimple& level = *manager._levelManager;
  for (int i = 0; i < 60; ++i) world_->Step(1.0 / 60.0);
  // The frame inside StartLevel plus these 60 make 61: 3.5 - 1.0167 leaves about 2.483.
  EXPECT_NEAR(level.countDownTimerDecrease, 3.5f - 61.0f / 60.0f, 1e-3f);
  manager.optionSelected = true;
  const float held = level.countDownTimerDecrease;
  for (int i = 0; i < 60; ++i) world_->Step(1.0 / 60.0);
  EXPECT_FLOAT_EQ(level.countDownTimerDecrease, held);
  manager.optionSelected = false;
  // Five seconds, well beyond the 1.48 or so needed to come down from 2.483 to 1.
  for (int i = 0; i < 300; ++i) world_->Step(1.0 / 60.0);
  EXPECT_LE(level.countDownTimerDecrease, 1.0f);
  // The countdown stops on the first frame that reaches 1 or less, so it can overshoot by less
  // than one frame, to about 0.983. The extra 1e-4 allows for float rounding.
  EXPECT_GT(level.countDownTimerDecrease, 1.0f - 1.0f / 60.0f - 1e-4f);
}

TEST_F(GameManagerTest, LevelTimeIsResetAtStartAndStopsWhenTheLevelIsFinished) {
  GameManager& manager = StartLevel();
  // With the frame in StartLevel this makes 60 frames, one second.
  for (int i = 0; i < 59; ++i) world_->Step(1.0 / 60.0);
  EXPECT_NEAR(Data().levelGameOverSeconds, 1.0f, 1e-3f);
  const float completed = Data().levelCompletedSeconds;
  manager.levelFinished = true;
  for (int i = 0; i < 30; ++i) world_->Step(1.0 / 60.0);
  EXPECT_NEAR(Data().levelGameOverSeconds, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Data().levelCompletedSeconds, completed);
  StartLevel();
  // The new start puts the time back to zero and its first frame is then counted, hence one frame
  // and not 0.
  EXPECT_NEAR(Data().levelGameOverSeconds, 1.0f / 60.0f, 1e-4f);
  EXPECT_GT(Data().levelCompletedSeconds, completed);  // never reset
}

}  // namespace
}  // namespace zarq

namespace zarq {
namespace {

// The shipped level scene started on its own: the root arrives with the level start, after
// the sound players were made, and they still play with its settings.
TEST(GameManagerShippedLevel, SoundPlayersMadeBeforeTheRootStillPlay) {
  PlatformOptions options;
  options.clock = kDefaultSimClock;
  auto world = MakeWorld(options);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Level"));
  world->Step(1.0 / 60.0);
  world->FindFirst<GameManager>()->NextStage();
  // Which clip plays is left open: one Play among the recorded sound events is enough to show that
  // the players work with the late root.
  bool played = false;
  for (const SoundEvent& sound : world->service<Audio>().sounds())
    played = played || sound.kind == SoundEvent::Kind::Play;
  EXPECT_TRUE(played);
}

}  // namespace
}  // namespace zarq
