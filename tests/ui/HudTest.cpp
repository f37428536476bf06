// The HUD: the countdown, the level label's fade, the keys, the pop-up message, the hints,
// the health bars and the progress row, and what a reset puts back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/UIImage.h"
#include "tests/ui/UIFixture.h"

namespace zarq {
namespace {

// Drives the in-game interface through UIManager and compares the scene objects it leaves behind.
// Each test starts a level with the fixture, sets level or saved data by hand, calls the UI method
// that reads it, then looks at texts, images and animators by path. Several tests call
// MakeEnableOperations to reset the interface, so data the reset depends on must be set before
// that call.
class HudTest : public UIFixture {};

TEST_F(HudTest, TheCountdownShowsWholeSeconds) {
  StartLevel();
  UIManager& ui = UI();
  LevelData().countDownTimerDecrease = 12.9f;
  ui.UpdateCountDownTimer();
  EXPECT_EQ(Text("Timer"), "12");
  LevelData().countDownTimerDecrease = 0.6f;
  // The remainder 0.6 truncates to 0, yet the label keeps 12 instead of turning to 0. Hiding the
  // timer is what empties it.
  ui.UpdateCountDownTimer();
  EXPECT_EQ(Text("Timer"), "12");
  ui.HideCountDownTimer();
  EXPECT_EQ(Text("Timer"), "");
}

TEST_F(HudTest, TheLevelLabelFadesOnceAReset) {
  StartLevel();
  Animator& label =
      *world_->FindByPath("ZarqPrefab/GameUI/Progress/LevelId")->GetComponent<Animator>();
  EXPECT_TRUE(UI().levelIdTextAnimHided);
  // The fade was requested during the level start, so 1.2 seconds are enough for the animator to
  // pass from FadeOut to Gone.
  Step(1.2);
  EXPECT_EQ(label.state, "Gone");
  for (float left : {4.5f, 3.9f, 2.0f}) {
    LevelData().countDownTimerDecrease = left;
    UI().UpdateCountDownTimer();
    Step(0.1);
  }
  EXPECT_EQ(label.state, "Gone");  // no second fade
  UI().MakeEnableOperations();
  Step(0.1);
  EXPECT_EQ(label.state, "FadeOut");
}

TEST_F(HudTest, KeysLightOneByOneAndGoOutForTheNextLevel) {
  StartLevel();
  struct Case {
    int index;
    bool lit[3];
    bool unlit[3];
  };
  // From the start: all unlit icons shown (the level start calls 0), none lit.
  const Case cases[] = {
      {2, {false, true, false}, {true, false, true}},
      {5, {false, true, false}, {true, false, true}},
      {0, {false, true, false}, {true, true, true}},
      {1, {true, true, false}, {false, true, true}},
  };
  // The rows share one level, so each builds on the last. Index 2 swaps Key2Off for Key2, 5 is out
  // of range and changes nothing, 0 brings back the unlit icons but leaves Key2 lit, and 1 swaps
  // the first pair.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    UI().ActivateKey(c.index);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown("Key" + std::to_string(i + 1)), c.lit[i]) << i;
      EXPECT_EQ(Shown("Key" + std::to_string(i + 1) + "Off"), c.unlit[i]) << i;
    }
  }
  // The next level starts with none found.
  UI().MakeEnableOperations();
  for (const char* key : {"Key1", "Key2", "Key3"}) EXPECT_FALSE(Shown(key)) << key;
}

TEST_F(HudTest, AMessageRestartsWithATilt) {
  StartLevel();
  UI().ShowImportantMessage("X2");
  UI().ShowImportantMessage("X3");
  EXPECT_EQ(Text("Message/Text"), "X3");
  EXPECT_TRUE(Shown("Message"));
  const float z = world_->FindByPath("ZarqPrefab/GameUI/Message")->transform().eulerAngles().z;
  // Euler angles read back from 0 to 360, so a tilt of -6 arrives as 354 and 354 - 360 restores
  // the sign for the range check.
  const float degrees = z > 180.0f ? z - 360.0f : z;
  EXPECT_GE(degrees, -6.01f);
  EXPECT_LE(degrees, 5.01f);
  EXPECT_NEAR(degrees, std::round(degrees), 0.01f);
}

// The health bars are the duel's: a level without its opponent shows none.
TEST_F(HudTest, AResetShowsTheModesHintAndFullBarsKeptForADuel) {
  StartLevel();
  EXPECT_TRUE(Shown("HandSwipe"));
  EXPECT_FALSE(Shown("HandDrag"));
  EXPECT_FALSE(Shown("HealthBars/CharacterBar"));
  EXPECT_FALSE(Shown("HealthBars/OpponentBar"));
  // Spoils the bars first, so the full fills and the hidden row below can only come from the
  // reset.
  UI().healthBars->SetShown(true);
  UI().characterHealthBarImage->fillAmount = 0.1f;
  UI().ChangeOpponentHealthBar(0.0f);
  const_cast<GameConfig&>(*Root().gameConfig).gamePlayJoysticMode = GamePlayJoysticMode::Custom;
  UI().MakeEnableOperations();
  EXPECT_FALSE(Shown("HandSwipe"));
  EXPECT_FALSE(Shown("HandDrag"));
  EXPECT_EQ(UI().characterHealthBarImage->fillAmount, 1.0f);
  EXPECT_EQ(UI().opponentHealthBarImage->fillAmount, 1.0f);
  EXPECT_FALSE(Shown("HealthBars"));
}

TEST_F(HudTest, TheProgressRowCountsLevelsInRoundsOfItsLength) {
  StartLevel();
  for (int levelInd : {1, 3, 5, 7, 11}) {
    SCOPED_TRACE(levelInd);
    Data().levelInd = levelInd;
    UI().FillUI();
    EXPECT_EQ(Text("Progress/LevelId"), "LEVEL " + std::to_string(levelInd));
    // Level 7 gives (7 - 1) % 5 = 1: Item0 is green and Item1 animates. Level 11 gives 0, a new
    // round with no green item.
    const int current = (levelInd - 1) % 5;
    int animating = 0;
    for (int i = 0; i < 5; ++i) {
      SceneObject& item =
          *world_->FindByPath("ZarqPrefab/GameUI/Progress/Item" + std::to_string(i));
      const Color color = item.GetComponent<UIImage>()->color;
      // The current item is still grey; its running animator is what sets it apart.
      EXPECT_EQ(color, (i < current ? Color{0, 1, 0, 1} : Color{0.5f, 0.5f, 0.5f, 1})) << i;
      animating += item.GetComponent<Animator>()->enabled() ? 1 : 0;
    }
    EXPECT_EQ(animating, 1);
    EXPECT_TRUE(world_->FindByPath("ZarqPrefab/GameUI/Progress/Item" + std::to_string(current))
                    ->GetComponent<Animator>()
                    ->enabled());
  }
}

}  // namespace
}  // namespace zarq
