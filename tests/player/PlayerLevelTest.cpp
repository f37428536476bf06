// The runner of its small level: its set-up, the volumes it runs through (camera zones,
// the checkpoint, the stage start), the developer key, cut scenes and its scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Platform.h"
#include "camera/CamControlTrigger.h"
#include "camera/CameraFollow.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "player/SwipeController.h"
#include "player/ZarqPlayerController.h"
#include "tests/player/PlayerLevelFixture.h"
#include "tests/support/Records.h"

namespace zarq::testing {
namespace {

class PlayerInLevel : public PlayerLevel {
 protected:
  // The carrier stands still (its follower is off before the first swipe), so the runner is
  // put where a test wants it and the next physics steps see it there.
  void PutAt(float z) {
    carrier().transform().SetPosition({0.0f, 0.0f, z});
    Frames(3);
  }
  CameraFollow& camera() { return *world_->FindFirst<CameraFollow>(); }
  SceneObject& Volume(const char* path) { return test::At(*world_, path); }
  int CheckpointSounds() { return test::PlaysOf(*world_, "Checkpoint"); }
};

TEST_F(PlayerInLevel, ACameraZoneAppliesOnceWhileOverlappedAndStaysCurrentWithoutExitDefault) {
  SceneObject& zone = Volume("Lv1/Stage1/Content/CamZoneStart");
  PutAt(6.0f);
  EXPECT_EQ(player()._camControllerTrigger.get(), &zone);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 4.0f);

  // Edits to the zone after it applied are not picked up while the runner stays inside.
  zone.GetComponent<CamControlTrigger>()->camSetup.camHeight = 99.0f;
  Frames(10);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 4.0f);

  PutAt(20.0f);  // out, and the zone does not restore the default on exit
  EXPECT_EQ(player()._camControllerTrigger.get(), &zone);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 4.0f);
}

TEST_F(PlayerInLevel, ASecondZoneTakesOverAtOnceAndLeavingTheFirstThenDoesNothing) {
  SceneObject& first = Volume("Lv1/Stage1/Content/CamZoneStart");
  SceneObject& second = world_->CreateObject("Overlapping");
  second.tag = "Cam";
  second.transform().SetPosition({0.0f, 1.0f, 12.0f});
  auto& box = second.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = {6.0f, 4.0f, 6.0f};  // z 9..15, overlapping the first zone's 1..11
  CamSetup& setup = second.AddComponent<CamControlTrigger>().camSetup;
  setup.camHeight = 7.0f;
  setup.setDefaultOnExit = true;
  first.GetComponent<CamControlTrigger>()->camSetup.setDefaultOnExit = true;

  PutAt(5.0f);
  EXPECT_EQ(player()._camControllerTrigger.get(), &first);
  PutAt(10.0f);  // inside both
  EXPECT_EQ(player()._camControllerTrigger.get(), &second);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 7.0f);
  PutAt(13.0f);  // out of the first only
  EXPECT_EQ(player()._camControllerTrigger.get(), &second);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 7.0f);
}

TEST_F(PlayerInLevel, LeavingAZoneWithExitDefaultRestoresTheDefaultWithItsDamp) {
  PutAt(55.0f);  // the stage start shows the second stage
  PutAt(80.0f);
  SceneObject& wide = Volume("Lv1/Stage2/Content/CamZoneWide");
  EXPECT_EQ(player()._camControllerTrigger.get(), &wide);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 6.0f);
  PutAt(100.0f);
  EXPECT_FALSE(player()._camControllerTrigger);
  EXPECT_FLOAT_EQ(camera()._defaultCamSetup.camDamp, 5.0f);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camHeight, 5.0f);
  EXPECT_FLOAT_EQ(camera()._currentCamSetup.camDamp, 5.0f);
}

TEST_F(PlayerInLevel, TheCheckpointPlaysItsSoundOnceAndHides) {
  SceneObject& checkpoint = Volume("Lv1/Stage1/Content/Checkpoint");
  const int before = CheckpointSounds();
  PutAt(30.0f);
  Frames(10);
  EXPECT_EQ(CheckpointSounds(), before + 1);
  EXPECT_FALSE(checkpoint.shown());
  PutAt(31.0f);
  PutAt(30.0f);
  EXPECT_EQ(CheckpointSounds(), before + 1);
}

TEST_F(PlayerInLevel, TheStageStartAdvancesToTheNextStageOnce) {
  SceneObject& start = Volume("Lv1/Stage1/Content/StageStart");
  ASSERT_EQ(manager()._levelManager->stageIndex, 0);
  PutAt(55.0f);
  Frames(10);
  EXPECT_EQ(manager()._levelManager->stageIndex, 1);
  EXPECT_FALSE(start.shown());
  EXPECT_TRUE(Volume("Lv1/Stage2/Content").shownInHierarchy());
  EXPECT_FALSE(Volume("Lv1/Stage1/Content").shownInHierarchy());
}

TEST_F(PlayerInLevel, SetupResetsTheEndingsAndTheQueueButKeepsTheTrailPieces) {
  ZarqPlayerController& p = player();
  ASSERT_EQ(p.dollarChildObjects.size(), kTrailPieces);
  p.touchedWater = p.unpinned = p.gameEnded = p._death = true;
  manager()._inputDeactivated = true;
  p.dollarChildObjectsActive.push_back(p.dollarChildObjects.back());
  p.Setup();
  EXPECT_FALSE(p.touchedWater || p.unpinned || p.gameEnded || p._death);
  EXPECT_FALSE(manager()._inputDeactivated);
  EXPECT_EQ(p.dollarChildObjects.size(), kTrailPieces);
  EXPECT_TRUE(p.dollarChildObjectsActive.empty());
  EXPECT_TRUE(p.run);
  EXPECT_EQ(p._ANIMATOR.get(), p.GetComponent<Animator>());
  EXPECT_EQ(p._myTransform.get(), &p.object());
}

TEST_F(PlayerInLevel, TheDeveloperKeyEndsTheRunEvenBeforeTheFirstSwipe) {
  input().KeyEvent("J", true);
  Frames(1);
  EXPECT_TRUE(player().gameWillEnd);
  EXPECT_TRUE(player().stopCharacter);
  EXPECT_FALSE(manager()._playerInput);
}

TEST_F(PlayerInLevel, CutScenesPauseTheRunnerAndHandTheBodyBack) {
  ZarqPlayerController& p = player();
  p.CutSceneEnter();
  EXPECT_FALSE(p.run);
  EXPECT_TRUE(p._rigidbody->isKinematic);
  EXPECT_EQ(p._rigidbody->constraints, Freeze::Rotation);
  // The scale fix and the developer keys wait while the cut scene runs.
  input().KeyEvent("J", true);
  Frames(1);
  EXPECT_FALSE(p.gameWillEnd);
  p.CutSceneExit();
  EXPECT_TRUE(p.run);
  EXPECT_FALSE(p._rigidbody->isKinematic);
  EXPECT_EQ(p._rigidbody->constraints, Freeze::Rotation | Freeze::PositionY);
  EXPECT_TRUE(p._ANIMATOR->applyRootMotion);
}

TEST_F(PlayerInLevel, TheRunnerKeepsItsSizeUnderAScaledCarrier) {
  carrier().transform().localScale = {2.0f, 4.0f, 0.5f};
  Frames(1);
  const Vec3 scale = player().transform().localScale;
  EXPECT_FLOAT_EQ(scale.x, 0.5f);
  EXPECT_FLOAT_EQ(scale.y, 0.25f);
  EXPECT_FLOAT_EQ(scale.z, 2.0f);
}

}  // namespace
}  // namespace zarq::testing
