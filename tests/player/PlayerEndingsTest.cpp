// The runner's endings: a smash, water and an unpinning make it go limp and fail the level,
// once; a fall fails it a little later; the finish and the final fall do not.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PuppetBehaviour.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "player/EndingVolume.h"
#include "tests/support/LogText.h"
#include "tests/support/Records.h"
#include "tests/support/ZombieScene.h"

namespace zarq {
namespace {

// Calls the runner's endings directly, then steps the world and reads the animator's flags, the
// log, the haptics and the number of level failures. The immediate effects, such as going limp,
// are checked before a step. The failure itself is checked after one, because it arrives at least
// a frame later, and for a fall or water after a longer delay. Delays are tested from both sides,
// with nothing just before and the result just after.
class PlayerEndings : public test::ZombieScene {
 protected:
  Animator& Animation() const { return *player_->_ANIMATOR; }
  // Counts the log lines equal to "OpenFailCam", so a second switch shows even though the view
  // would look the same.
  int FailCamSwitches() const {
    const auto lines = test::LogLines(world_->log());
    return static_cast<int>(std::count(lines.begin(), lines.end(), "OpenFailCam"));
  }
  // Both parts have to agree: the puppet is dead and its behaviour has let go of the pins.
  bool Limp() const {
    return player_->ragdollPuppet->state == PuppetState::Dead &&
           player_->ragdollBehaviour->state == PuppetBehaviourState::Unpinned;
  }
};

TEST_F(PlayerEndings, TwoHazardsInOneFrameFailTheLevelOnceAndGoLimpOnce) {
  manager_->randomOpponentSelection = 0;
  player_->PlayerSmash();
  player_->PlayerSmash();
  // The warning haptic comes with each smash. Only what follows it is limited to once.
  EXPECT_EQ(test::HapticsOf(*world_, HapticType::Warning), 2);
  EXPECT_EQ(FailCamSwitches(), 1);
  EXPECT_TRUE(Limp());
  EXPECT_TRUE(player_->gameEnded && player_->unpinned && player_->stopCharacter);
  EXPECT_TRUE(Animation().GetBool("Death"));
  EXPECT_EQ(Animation().GetFloat("DeathInd"), 9.0f);
  EXPECT_TRUE(Shown("LvX/Cams/Fail"));
  EXPECT_FALSE(Shown("LvX/Cams/Game"));
  test::RunFrames(*world_, 1);
  EXPECT_EQ(LevelFailures(), 1);
  // One limp step: its haptic comes once, and its later request of the screen changes nothing.
  test::RunSeconds(*world_, 1.2);
  EXPECT_EQ(Transients(0.75f, 0.2f), 1);
  EXPECT_EQ(LevelFailures(), 1);
  // A late unpinning, as the physics may report one after the smash, must not switch the camera
  // again.
  player_->OnUnpinned();
  EXPECT_EQ(FailCamSwitches(), 1);
}

TEST_F(PlayerEndings, TheOpponentsLastChoicePicksTheDefeatAndTheLevelFailsWhatever) {
  struct Case {
    int choice;
    bool death;
    bool hair;
  };
  // 0 and 1 choose the death, 2 the hair defeat with its index 9. 3 and -1 match no animation, yet
  // the level still fails.
  for (const Case c : {Case{0, true, false}, Case{1, true, false}, Case{2, false, true},
                       Case{3, false, false}, Case{-1, false, false}}) {
    // Run again for each case, since an ended runner would ignore the next smash.
    SetUp();
    manager_->randomOpponentSelection = c.choice;
    player_->PlayerSmash();
    test::RunFrames(*world_, 1);
    EXPECT_EQ(Animation().GetBool("Death"), c.death) << c.choice;
    EXPECT_EQ(Animation().GetBool("DefeatedHair"), c.hair) << c.choice;
    EXPECT_EQ(Animation().GetFloat("DefeatedInd"), c.hair ? 9.0f : 0.0f) << c.choice;
    EXPECT_EQ(LevelFailures(), 1) << c.choice;
  }
}

TEST_F(PlayerEndings, WaterTwiceStartsOneFallThatFailsTheLevelASecondLater) {
  player_->WaterTouched();
  player_->WaterTouched();
  EXPECT_TRUE(Limp());
  // Water marks the end only later, unlike a smash, which sets this at once.
  EXPECT_FALSE(player_->gameEnded);
  EXPECT_TRUE(Shown("LvX/Cams/Game"));  // water keeps the view
  test::RunSeconds(*world_, 1.0);
  EXPECT_EQ(LevelFailures(), 0);
  test::RunSeconds(*world_, 0.1);
  EXPECT_EQ(LevelFailures(), 1);
  // One haptic for two touches: the second started no fall of its own.
  EXPECT_EQ(Transients(0.75f, 0.2f), 1);
}

TEST_F(PlayerEndings, AFallOpensTheFailureAFewFramesLater) {
  player_->PlayerFall(10.0f);
  // The failure falls between 0.13 and 0.17 seconds after the call.
  test::RunSeconds(*world_, 0.13);
  EXPECT_EQ(LevelFailures(), 0);
  EXPECT_TRUE(Animation().GetBool("Fall"));
  EXPECT_EQ(Animation().GetFloat("FallInd"), 0.5f);
  // The body is handed to physics so that it really drops.
  EXPECT_FALSE(player_->_rigidbody->isKinematic);
  EXPECT_TRUE(player_->_rigidbody->useGravity);
  test::RunSeconds(*world_, 0.04);
  EXPECT_EQ(LevelFailures(), 1);
  EXPECT_EQ(player_->moveForwardSpeedDivider, 10.0f);
  EXPECT_FALSE(player_->stopCharacter);  // a fall leaves the run to the stage event
}

TEST_F(PlayerEndings, TheFinalFallAndTheFinishEndNothing) {
  player_->PlayerFallFinal();
  // Well past the 0.17 seconds in which an ordinary fall has failed the level.
  test::RunSeconds(*world_, 0.3);
  EXPECT_EQ(Animation().GetFloat("FallInd"), 1.0f);
  EXPECT_EQ(player_->moveForwardSpeedDivider, 2.0f);
  EXPECT_EQ(Transients(0.75f, 0.2f), 0);
  // The dance is drawn at random from 0 and 1. With even odds, 40 draws miss one of them about
  // twice in 2^40 runs.
  bool drew[3] = {};
  for (int i = 0; i < 40; ++i) {
    player_->PlayerEndedSuccess();
    const int dance = static_cast<int>(Animation().GetFloat("DancingInd"));
    ASSERT_TRUE(dance == 0 || dance == 1) << dance;
    drew[dance] = true;
  }
  EXPECT_TRUE(drew[0] && drew[1]);
  EXPECT_TRUE(player_->stopCharacter);
  EXPECT_TRUE(Animation().GetBool("Dancing"));
  EXPECT_FALSE(Animation().GetBool("Fall"));
  EXPECT_EQ(Animation().GetLayerWeight(6), 0.0f);
  test::RunFrames(*world_, 1);
  EXPECT_EQ(LevelFailures(), 0);
}

TEST_F(PlayerEndings, GettingWellRunsAgainAfterThreeAndAHalfSeconds) {
  player_->GotoIdle();
  test::RunFrames(*world_, 2);
  player_->GetWell();
  // Stops just short of the 3.5 seconds; the next 0.2 carry it past them.
  test::RunSeconds(*world_, 3.4);
  EXPECT_EQ(Animation().state, "Idle");
  test::RunSeconds(*world_, 0.2);
  EXPECT_EQ(Animation().state, "Run");
}

TEST_F(PlayerEndings, AVolumeTakesTheRunnerToItsEndingAndNothingElse) {
  struct Case {
    EndingKind ending;
    // A pointer to member lets one loop read a different flag for each ending.
    bool ZarqPlayerController::*flag;
  };
  for (const Case c : {Case{EndingKind::Water, &ZarqPlayerController::touchedWater},
                       Case{EndingKind::FallEdge, &ZarqPlayerController::gameEnded},
                       Case{EndingKind::Finish, &ZarqPlayerController::stopCharacter}}) {
    SetUp();
    player_->object().AddComponent<BoxCollider>().isTrigger = true;
    SceneObject& stranger = world_->CreateObject("Stranger");
    stranger.transform().localPosition = Vec3(0.0f, 0.0f, 5.0f);
    stranger.AddComponent<BoxCollider>().isTrigger = true;
    SceneObject& volume = world_->CreateObject("Volume");
    // Placed on the stranger, 5 units from the runner, so the volume is touched, but by the wrong
    // object.
    volume.transform().localPosition = Vec3(0.0f, 0.0f, 5.0f);
    volume.AddComponent<BoxCollider>().isTrigger = true;
    volume.AddComponent<EndingVolume>().ending = c.ending;
    test::RunFrames(*world_, 2);
    EXPECT_FALSE(player_->*c.flag) << static_cast<int>(c.ending);  // not the runner's touch
    // Moved onto the runner, with frames after it for the physics to report the touch.
    volume.transform().localPosition = Vec3(0.0f);
    test::RunFrames(*world_, 2);
    EXPECT_TRUE(player_->*c.flag) << static_cast<int>(c.ending);
  }
}

}  // namespace
}  // namespace zarq
