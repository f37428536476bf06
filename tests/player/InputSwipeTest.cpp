// Swipe steering on the runner of its small level: when the run starts, how finger travel
// becomes the runner's sideways place, and what a second finger or a lifted one does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Platform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "level/GameManager.h"
#include "player/SwipeController.h"
#include "player/ZarqPlayerController.h"
#include "tests/player/PlayerLevelFixture.h"

namespace zarq::testing {
namespace {

class InputSwipe : public PlayerLevel {
 protected:
  // A finger down at x = 540, then held at 540 + travel for a frame.
  void Swipe(float travel, float from = 540.0f) {
    input().PointerDown({from, 400.0f});
    Frames(1);
    input().PointerMove({from + travel, 400.0f});
    Frames(1);
  }
  float RunnerX() { return player().transform().localPosition.x; }
};

TEST_F(InputSwipe, NothingMovesBeforeTheFirstSwipe) {
  Frames(30);
  EXPECT_FALSE(manager()._playerInput);
  EXPECT_FALSE(track().follow);
  EXPECT_FLOAT_EQ(track().position, 0.0f);
  EXPECT_TRUE(player().run);
}

TEST_F(InputSwipe, TwentyPixelsIsNotASwipeAndTwentyOneStartsAndSteersAtOnce) {
  struct Case {
    float travel;
    bool starts;
  };
  for (const Case c :
       {Case{20.0f, false}, Case{-20.0f, false}, Case{21.0f, true}, Case{-21.0f, true}}) {
    SCOPED_TRACE(c.travel);
    SetUp();
    Swipe(c.travel);
    EXPECT_EQ(manager()._playerInput, c.starts);
    EXPECT_EQ(track().follow, c.starts);
    EXPECT_FLOAT_EQ(swipe()._characterTargetPosX, c.starts ? c.travel / 98.0f : 0.0f);
    Frames(2);
    EXPECT_EQ(player()._ANIMATOR->state == "Run", c.starts);
    if (!c.starts) {
      EXPECT_FLOAT_EQ(RunnerX(), 0.0f);
    }
  }
}

TEST_F(InputSwipe, TravelMapsAtNinetyEightPixelsPerUnitWithinTheClamp) {
  Swipe(98.0f);
  EXPECT_FLOAT_EQ(swipe()._characterTargetPosX, 1.0f);
  Frames(120);
  EXPECT_NEAR(RunnerX(), 1.0f, 1e-3f);

  input().PointerMove({540.0f - 400.0f, 400.0f});
  Frames(120);
  EXPECT_FLOAT_EQ(swipe()._characterTargetPosX, -1.45f);
  EXPECT_NEAR(RunnerX(), -1.45f, 1e-3f);
  // The sideways move is the runner's own: the track carries the carrier forward.
  EXPECT_GT(carrier().transform().position().z, 5.0f);
  EXPECT_NEAR(player().transform().localPosition.z, 0.0f, 1e-4f);
}

TEST_F(InputSwipe, ALiftedFingerLeavesTheTargetAndANewTouchStartsFromTheRunner) {
  Swipe(49.0f);  // target 0.5
  input().PointerUp({589.0f, 400.0f});
  Frames(3);
  const float partWay = RunnerX();
  EXPECT_GT(partWay, 0.0f);
  EXPECT_LT(partWay, 0.5f);
  Frames(120);
  EXPECT_NEAR(RunnerX(), 0.5f, 1e-3f);

  // From the runner's x (0.5), not from the old target or the screen's centre.
  Swipe(49.0f, 100.0f);
  EXPECT_NEAR(swipe()._characterTargetPosX, swipe()._characterTouchStartedPosX + 0.5f, 1e-5f);
  EXPECT_NEAR(swipe()._characterTargetPosX, 1.0f, 1e-3f);
}

TEST_F(InputSwipe, ASecondFingerNeitherStartsNorSteers) {
  input().TouchEvent(1, TouchPhase::Began, {540.0f, 400.0f});
  Frames(1);
  input().TouchEvent(1, TouchPhase::Moved, {840.0f, 400.0f});
  Frames(5);
  EXPECT_FALSE(manager()._playerInput);
  EXPECT_FALSE(track().follow);
  EXPECT_FLOAT_EQ(swipe()._characterTargetPosX, 0.0f);

  Swipe(30.0f);
  const float target = swipe()._characterTargetPosX;
  input().TouchEvent(1, TouchPhase::Moved, {100.0f, 400.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(swipe()._characterTargetPosX, target);
}

TEST_F(InputSwipe, FirstFingerTouchesSteerLikeThePointer) {
  input().TouchEvent(0, TouchPhase::Began, {540.0f, 400.0f});
  Frames(1);
  input().TouchEvent(0, TouchPhase::Moved, {638.0f, 400.0f});
  Frames(1);
  EXPECT_TRUE(manager()._playerInput);
  EXPECT_FLOAT_EQ(swipe()._characterTargetPosX, 1.0f);
}

TEST_F(InputSwipe, SteeringStopsOnceTheLevelIsFinished) {
  Swipe(49.0f);
  manager().levelFinished = true;
  const float x = RunnerX();
  Frames(30);
  EXPECT_FLOAT_EQ(RunnerX(), x);
}

}  // namespace
}  // namespace zarq::testing
