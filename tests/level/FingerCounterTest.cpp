// The nail task of tests/fixtures/rounds: two hands, a nail painted and counted per tap.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "level/GameManager.h"
#include "level/NailPainter.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/Records.h"

namespace zarq {
namespace {

class FingerCounterTest : public test::DirectorScene {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDirector("rounds", "Nails")); }

  // A tap on the screen away from every control.
  void TapScreen() {
    world_->service<Input>().PointerDown(Vec2(540.0f, 900.0f));
    world_->service<Input>().PointerUp(Vec2(540.0f, 900.0f));
    world_->Step(test::kFrame);
  }
  void TapTimes(int taps) {
    for (int i = 0; i < taps; ++i) TapScreen();
  }
  int Mediums() const { return test::HapticsOf(*world_, HapticType::MediumImpact); }
};

TEST_F(FingerCounterTest, TheFifthFingerMovesToTheSecondHandAndTheTenthEndsTheStage) {
  TapTimes(4);
  EXPECT_EQ(manager_->handId, 0);
  EXPECT_EQ(manager_->fingerId, 4);
  TapScreen();
  EXPECT_EQ(manager_->handId, 1);
  EXPECT_EQ(manager_->fingerId, 0);
  EXPECT_TRUE(Shown("Nails/LeftHand/Finger5/Polish"));
  EXPECT_FALSE(Shown("Nails/RightHand/Finger1/Polish"));

  TapTimes(4);
  EXPECT_FALSE(Shown("Nails/SuccessCam"));
  const int mediums = Mediums();
  TapScreen();  // the tenth
  EXPECT_TRUE(Shown("Nails/SuccessCam"));
  EXPECT_FALSE(Shown("Nails/GameCam"));
  EXPECT_EQ(Mediums(), mediums + 1);
  EXPECT_TRUE(Shown("Nails/RightHand/Finger5/Polish"));
  EXPECT_FALSE(manager_->levelFinished);
  test::RunSeconds(*world_, 0.25);
  EXPECT_TRUE(manager_->levelFinished);  // the stage ended 0.2 s later
  EXPECT_EQ(Mediums(), mediums + 2);     // with the level's own end

  TapScreen();  // nothing left to paint
  EXPECT_EQ(world_->FindFirst<NailPainter>()->paintedNails, 10);
}

TEST_F(FingerCounterTest, APausedGameTakesNoTap) {
  world_->time().SetTimeScale(0.0f);
  TapScreen();
  EXPECT_EQ(manager_->fingerId, 0);
}

}  // namespace
}  // namespace zarq
