// The level's end on the interface: progress and gems on completion, once per level, the
// panels and their amounts, the claims and the bonus, and the controls that lead on.
#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "tests/ui/UIFixture.h"

namespace zarq {
namespace {

// Ends levels both ways, by GameManager::StageEndNew for completion and UIManager::GameOver for
// failure, and follows the result into the saved data, the panels and the next scene. Rewards and
// progress change at the ending itself, while the panels open after a delay, so tests step the
// clock before they press a panel's button. Gem counts, offers and stage have to be set before the
// ending is asked for. Repeated calls check that a level is counted and paid once.
class LevelEndTest : public UIFixture {};

TEST_F(LevelEndTest, CompletionAdvancesTheSavedLevelAndCreditsGems) {
  // One ending: the saved progress, the level being played and the multiplier going in, then what
  // the save must hold. Progress moves on when the level played is the saved one (7 and 7 give 8),
  // while replaying 3 with 9 saved leaves 9. Gems are (30 + 10) times the multiplier, so 3 gives
  // 120.
  struct Case {
    const char* what;
    int levelInd;
    int current;
    bool dontIncrease;
    int x1x2;
    int expectLevel;
    bool expectRandom;
    int expectGems;
  };
  // The level's gems: 30 collected and the completion reward of 10.
  const Case cases[] = {
      {"the next level", 7, 7, false, 1, 8, false, 40},
      {"past the last: stays on it, random from now", 20, 20, false, 1, 20, true, 40},
      {"a replay below the progress", 9, 3, false, 1, 9, false, 40},
      {"a level that keeps the number", 20, 20, true, 1, 20, false, 40},
      {"multiplier 0", 7, 7, false, 0, 8, false, 0},
      {"multiplier 3", 7, 7, false, 3, 8, false, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager& level = StartLevel();
    // All rows run in one world, so the data is emptied after each start; otherwise gems credited
    // by the row before would add to this row's total.
    Data() = GameDatas{};
    Data().levelInd = c.levelInd;
    Root().currentLevelInd = c.current;
    LevelData().dontIncreaseLevelId = c.dontIncrease;
    level._X1X2Value = c.x1x2;
    level._collectedGemCount = 30;
    level.StageEndNew();
    UI().LevelCompleted();  // asked twice: credited once
    EXPECT_TRUE(level.levelFinished);
    EXPECT_EQ(Data().levelInd, c.expectLevel);
    EXPECT_EQ(Data().randomizeLevel, c.expectRandom);
    EXPECT_EQ(Data().gemCount, c.expectGems);
    EXPECT_EQ(Data().coinCount, 0);
    // Written at once, without any pause.
    EXPECT_EQ(Saved()["levelInd"], c.expectLevel);
    EXPECT_EQ(Saved()["gemCount"], c.expectGems);
  }
}

TEST_F(LevelEndTest, TheCompletePanelOpensOneAndAHalfSecondsLaterWithTheAmounts) {
  GameManager& level = StartLevel();
  level._collectedGemCount = 30;
  level.StageEndNew();
  // The two steps end at 1.45 and 1.55 seconds, one on each side of the 1.5-second delay.
  Step(1.45);
  EXPECT_FALSE(Shown("Complete"));
  Step(0.1);
  EXPECT_TRUE(Shown("Complete"));
  EXPECT_TRUE(Shown("Complete/Continue/Next"));
  EXPECT_TRUE(Shown("Complete/Star3"));
  EXPECT_EQ(Text("Complete/Gems"), "40");
  EXPECT_EQ(Text("Complete/Coins"), "2000");
}

TEST_F(LevelEndTest, AFailedLevelEndsOnceAndShowsItsPanelLater) {
  GameManager& level = StartLevel();
  // Starting from 3 shows whether the failure is counted once: a second count would make 5.
  Root().levelRestartCount = 3;
  const int levelInd = Data().levelInd;
  UI().GameOver(0);
  Step(1.05);
  UI().GameOver(1);  // the failing endings ask again
  // A completion that comes after the failure must not advance the saved level.
  level.StageEndNew();
  EXPECT_EQ(Root().levelRestartCount, 4);
  EXPECT_EQ(Data().levelInd, levelInd);
  int finished = 0;
  for (const auto& event : world_->service<Analytics>().events())
    if (event["event"] == "gameFinished") {
      ++finished;
      EXPECT_EQ(event["score"], 50);  // sent in test mode too
    }
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(Shown("GameOver"));
  // This is 1.45 seconds after the first GameOver but 0.4 after the second, so a repeated call
  // that restarted the delay would leave the panel closed here.
  Step(0.4);
  EXPECT_TRUE(Shown("GameOver"));
  EXPECT_EQ(Text("GameOver/Title"), "Level Failed");
  EXPECT_EQ(Text("GameOver/FailedGems"), "12");  // completion and failure rewards
  EXPECT_TRUE(Shown("GameOver/Claim"));
  EXPECT_FALSE(Shown("GameOver/NoThanks"));
  // The way out without claiming comes later than the panel: still hidden at 1.45 seconds, shown
  // by 3.0.
  Step(1.55);
  EXPECT_TRUE(Shown("GameOver/NoThanks"));
}

TEST_F(LevelEndTest, TheDoubleClaimAddsTwiceTheFailedRewardOnce) {
  StartLevel();
  UI().GameOver(0);
  Step(1.5);
  Press("GameOver/ClaimX2");
  EXPECT_EQ(Text("GameOver/Coins"), "+50");
  // Four gems are twice the 2 for failing, the same 2 that make 12 with the completion reward of
  // 10.
  EXPECT_EQ(Text("GameOver/Gems"), "+4");
  EXPECT_EQ(Data().coinCount, 50);
  EXPECT_EQ(Data().gemCount, 4);
  EXPECT_EQ(Saved()["coinCount"], 50);
  EXPECT_FALSE(Shown("GameOver/Claim"));
  EXPECT_FALSE(Shown("GameOver/ClaimX2"));
  EXPECT_TRUE(Shown("GameOver/Continue/Retry"));
  EXPECT_EQ(HapticsOf(HapticType::SoftImpact), 1);
  // The claim buttons are hidden by now, so the grant is called directly, as a late reward
  // callback would do.
  UI().GameOverClaimEarned();  // a late second grant adds nothing
  EXPECT_EQ(Data().coinCount, 50);
}

TEST_F(LevelEndTest, TheGemBonusAddsTheExtraPartOnly) {
  GameManager& level = StartLevel();
  level._offerType = LevelEndOfferType::Gem;
  level._collectedGemCount = 30;
  level.StageEndNew();
  // The 40 gems are credited before the panel opens. The bonus triples them to 120, so it may add
  // just the missing 80.
  EXPECT_EQ(Data().gemCount, 40);
  Step(1.6);
  Press("Complete/Bonus");
  EXPECT_EQ(Text("Complete/Gems"), "+80");  // 40 x (3 - 1)
  EXPECT_EQ(Data().gemCount, 120);
  EXPECT_EQ(Saved()["gemCount"], 120);
  EXPECT_TRUE(world_->log().Contains("Gelmemeli"));
  Press("Complete/Bonus");
  EXPECT_EQ(Data().gemCount, 120);
}

TEST_F(LevelEndTest, NextRetryAndMenuLeadOnBehindTheFade) {
  GameManager& first = StartLevel();
  Root().levelRestartCount = 2;
  Root().currentLevelInd = 4;
  // With random levels off, the next level is the current one plus one, here 4 + 1 = 5.
  Data().randomizeLevel = false;
  first.StageEndNew();
  Step(1.6);
  Press("Complete/Continue/Next");
  EXPECT_EQ(Root().currentLevelInd, 5);
  EXPECT_FALSE(Root().restartLevel);
  EXPECT_FALSE(Shown("Complete"));  // put away before the fade
  EXPECT_EQ(HapticsOf(HapticType::SoftImpact), 1);
  Step(1.0);
  // The fade has loaded the level anew. From here the first manager serves for its address alone,
  // to show that this is a different object.
  GameManager& second = Level();
  EXPECT_NE(&second, &first);
  EXPECT_EQ(Root().levelRestartCount, 0);  // a new level starts counting again

  Root().levelRestartCount = 2;
  // The failure itself raises the count from 2 to 3, and the retry must carry that 3 into the
  // reloaded level.
  UI().GameOver(0);
  Step(1.5);
  Press("GameOver/Continue/Retry");
  EXPECT_TRUE(Root().restartLevel);
  Step(1.0);
  EXPECT_NE(&Level(), &second);
  EXPECT_EQ(Root().levelRestartCount, 3);  // kept by the retry
  EXPECT_EQ(HapticsOf(HapticType::SoftImpact), 2);

  world_->time().SetTimeScale(0.2f);
  UI().GameOver(0);
  // At a time scale of 0.2, eight seconds come to 1.6 game seconds, enough for the failure panel
  // to open.
  Step(8.0);
  Press("GameOver/Continue/Menu");
  // The menu must not inherit the slow clock of the level that was left.
  EXPECT_EQ(world_->time().timeScale(), 1.0f);
  Step(1.0);
  EXPECT_EQ(world_->service<Scenes>().activeScene(), "Menu");
}

TEST_F(LevelEndTest, TheRandomPickDiffersFromTheLevelJustPlayed) {
  // One draw could avoid level 5 by luck, so the pick is repeated twenty times.
  for (int run = 0; run < 20; ++run) {
    StartLevel();
    Data().randomizeLevel = true;
    Root().currentLevelInd = 5;
    UI().NextLevelExecute();
    EXPECT_NE(Root().currentLevelInd, 5);
    EXPECT_GE(Root().currentLevelInd, 1);
    EXPECT_LE(Root().currentLevelInd, 20);
  }
  // A range of one level takes that level instead of drawing for ever.
  const_cast<GameConfig&>(*Root().gameConfig).minRandomLevelStart = 20;
  Root().currentLevelInd = 20;
  UI().NextLevelExecute();
  EXPECT_EQ(Root().currentLevelInd, 20);
}

TEST_F(LevelEndTest, ContinueReloadsTheLevelAtItsStage) {
  StartLevel();
  LevelData().stageIndex = 1;
  UI().GameOver(0);
  Step(1.5);
  UI().ContinueBtnExecute();
  // The stage is handed to the root object before the scene reloads, because the level's own data
  // belongs to the run being left.
  EXPECT_EQ(Root().currentStage, 1);
  EXPECT_TRUE(Root().restartLevel);
  EXPECT_FALSE(Shown("GameOver"));
  Step(1.0);
  EXPECT_EQ(world_->service<Scenes>().activeScene(), "Level");
}

}  // namespace
}  // namespace zarq
