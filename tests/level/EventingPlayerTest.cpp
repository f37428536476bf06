// Stage events that act on the runner: its stop flag, its track speed and trail spacing,
// the multiplier start, the spear release and the end of the stage, and cut scenes.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraFollow.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Text3D.h"
#include "level/CutSceneScript.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "player/DollarChild.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/DirectorScene.h"
#include "ui/UIManager.h"

namespace zarq {
namespace {

// The tests run one event or cut scene on a runner built in code, then read the runner, the HUD
// and the views. SetUp links the director, runner and HUD by hand, since the actions reach each
// other through those references.
class EventingPlayerTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("eventing", "Eventing"));

    // A runner put together in code, handed to the director as the level start would.
    SceneObject& runner = world_->CreateObject("Runner");
    // The raw pointer is only a shortcut for the tests; the component belongs to the Runner object
    // in the world.
    player_ = &runner.AddComponent<ZarqPlayerController>();
    player_->_ANIMATOR = Ref<Animator>(runner.AddComponent<Animator>());
    player_->trackFollower = Ref<SplineFollower>(runner.AddComponent<SplineFollower>());
    // The starting values, speed 8, count "12" and offset 1, differ from what the events set, so
    // both a change and a missing change can be seen.
    player_->trackFollower->followSpeed = 8.0f;
    player_->dollarCountText = Ref<Text3D>(runner.AddComponent<Text3D>());
    player_->dollarCountText->text = "12";
    // Two pieces, so that a test can tell a change to the whole trail from a change to its first
    // piece.
    for (const char* name : {"Piece1", "Piece2"}) {
      SceneObject& piece = world_->CreateObject(name);
      piece.AddComponent<DollarChild>().offset = 1.0f;
      player_->dollarChildObjects.emplace_back(piece);
    }
    SceneObject& spear = world_->CreateObject("Spear", &runner);
    // A quarter turn about y points the spear's forward axis along world x, so a release along the
    // runner's or the world's z would show up as a wrong velocity.
    spear.transform().SetRotation(FromEuler(Vec3(0.0f, 90.0f, 0.0f)));
    spear.AddComponent<RigidBody>().isKinematic = true;
    player_->x1X2Spear = Ref<SceneObject>(spear);
    // The link is needed both ways: events reach the runner through the director, and the runner
    // reaches the director's views through its own reference.
    manager_->_zarqPlayerController = Ref<ZarqPlayerController>(player_);
    player_->_gameManager = Ref<GameManager>(manager_);
    SceneObject& hud = world_->CreateObject("Hud");
    ui_ = &hud.AddComponent<UIManager>();
    ui_->levelProgressHolder = Ref<SceneObject>(world_->CreateObject("Progress", &hud));
    ui_->taptaptap = Ref<SceneObject>(world_->CreateObject("TapTapTap", &hud));
    manager_->_gameUIManager = Ref<UIManager>(ui_);
  }

  // Copies the values into a new script and hands it the director before it is run. Each call
  // makes another object, so changing the caller's values afterwards does not alter a script made
  // earlier.
  EventingScript& Script(const Eventing& eventing) {
    EventingScript& script = world_->CreateObject("Event").AddComponent<EventingScript>();
    script.eventing = eventing;
    script.SetupE(manager_);
    return script;
  }
  // The index must be 0 or 1, the pieces made in SetUp.
  float Offset(int piece) const {
    return player_->dollarChildObjects[static_cast<std::size_t>(piece)]
        ->GetComponent<DollarChild>()
        ->offset;
  }

  ZarqPlayerController* player_ = nullptr;
  UIManager* ui_ = nullptr;
};

TEST_F(EventingPlayerTest, TrackSpeedAndTrailSpacingChangeOnlyWhenSwitchedOn) {
  Eventing values;
  // Both values are filled in while their switches stay off, so the speed must remain 8 and the
  // offset 1.
  values.splineSpeed = 14.0f;
  values.followDistance = 0.6f;
  Script(values).ExecuteEvents();
  EXPECT_EQ(player_->trackFollower->followSpeed, 8.0f);
  EXPECT_EQ(Offset(0), 1.0f);

  // The same values with the switches on: the speed goes from 8 to 14 and both pieces from 1 to
  // 0.6.
  values.changeSplineSpeed = values.changeSplineFollow = values.stopPlayer = true;
  Script(values).ExecuteEvents();
  EXPECT_EQ(player_->trackFollower->followSpeed, 14.0f);
  EXPECT_EQ(Offset(0), 0.6f);
  EXPECT_EQ(Offset(1), 0.6f);
  EXPECT_TRUE(player_->stopCharacter);
  EXPECT_TRUE(player_->trackFollower->follow);  // stopping only feeds the run animation 0
}

TEST_F(EventingPlayerTest, MultiplierStartAndSpearRelease) {
  Eventing start;
  start.startx1x2Game = true;
  Script(start).ExecuteEvents();
  // The start marks the end as coming and sets the idle pose, but the stop flag stays off until
  // the release further down.
  EXPECT_TRUE(player_->gameWillEnd);
  EXPECT_TRUE(player_->_ANIMATOR->GetBool("Idle"));
  EXPECT_FALSE(player_->stopCharacter);

  Eventing release;
  release.releaseX1X2Arrow = true;
  Script(release).ExecuteEvents();
  // The spear must leave its parent, or it would go on being carried by the runner instead of
  // flying by itself.
  EXPECT_EQ(player_->x1X2Spear->parent(), nullptr);
  EXPECT_FALSE(ui_->levelProgressHolder->shown());
  EXPECT_FALSE(ui_->taptaptap->shown());
  EXPECT_TRUE(player_->stopCharacter);
  // The spear flies on along its own forward axis, here world x, and the camera follows it.
  const Vec3 velocity = player_->x1X2Spear->GetComponent<RigidBody>()->velocity;
  // The speed is 15 along the spear's forward axis. Turned 90 degrees about y, that gives (15, 0,
  // 0), within rounding.
  EXPECT_NEAR(velocity.x, 15.0f, 1e-4f);
  EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
  EXPECT_TRUE(world_->FindByPath("LvE/Cams/X1X2")->shownInHierarchy());
  EXPECT_FALSE(world_->FindByPath("LvE/Cams/Game")->shownInHierarchy());
}

TEST_F(EventingPlayerTest, ThePlayersOwnViewSwitches) {
  player_->OpenX1X2Cam();
  EXPECT_FALSE(Shown("LvE/Cams/Game"));
  EXPECT_TRUE(Shown("LvE/Cams/X1X2"));
  player_->OpenSuccessCam();
  EXPECT_FALSE(Shown("LvE/Cams/X1X2"));
  EXPECT_TRUE(Shown("LvE/Cams/Success"));

  // OpenX1X2Cam hid the running view, so it is shown again to let the failure call hide it. The
  // log is cleared so that the last line can only come from that call.
  world_->FindByPath("LvE/Cams/Game")->SetShown(true);
  world_->log().Clear();
  player_->OpenFailCam();  // this level has no failure view: only the running one goes
  EXPECT_FALSE(Shown("LvE/Cams/Game"));
  ASSERT_FALSE(world_->log().lines().empty());
  EXPECT_EQ(world_->log().lines().back().text, "OpenFailCam");
}

TEST_F(EventingPlayerTest, AFallMarksTheLevelAsEndingInFailure) {
  Eventing fall;
  fall.fallPlayer = true;
  Script(fall).ExecuteEvents();
  EXPECT_TRUE(player_->gameWillEnd);
  // A fall sets both flags; the plain stage end in the next test sets only gameWillEnd, which is
  // how the two endings are told apart.
  EXPECT_TRUE(player_->gameWillFail);
}

TEST_F(EventingPlayerTest, StageEndClearsTheTrailCount) {
  Eventing end;
  end.endStage = true;
  Script(end).ExecuteEvents();
  EXPECT_TRUE(player_->gameWillEnd);
  EXPECT_FALSE(player_->gameWillFail);
  // SetUp wrote "12" here, so an empty text means that the event cleared it.
  EXPECT_EQ(player_->dollarCountText->text, "");
}

TEST_F(EventingPlayerTest, CutSceneTakesAndGivesBackControl) {
  CameraFollow& rig = world_->CreateObject("Rig").AddComponent<CameraFollow>();
  manager_->_cameraFollow = Ref<CameraFollow>(rig);
  SceneObject& scene = world_->CreateObject("CutScene");
  auto& enter = scene.AddComponent<CutSceneScript>();
  enter.SetupCS(manager_);
  // Set after SetupCS and still the height the rig gets, so the camera values are read when
  // CutSceneProc runs.
  enter.camSetup.camHeight = 7.0f;
  // Control and root motion both start on, since the entry has to be seen turning them off and the
  // exit turning them on again.
  player_->run = true;
  player_->_ANIMATOR->applyRootMotion = true;
  enter.CutSceneProc();
  EXPECT_FALSE(player_->_ANIMATOR->applyRootMotion);
  EXPECT_EQ(rig._currentCamSetup.camHeight, 7.0f);
  EXPECT_FALSE(player_->run);

  SceneObject& back = world_->CreateObject("Back");
  auto& exit = back.AddComponent<CutSceneScript>();
  exit.SetupCS(manager_);
  exit.exitCutScene = true;
  // A height other than the 7 already on the rig, so that an exit which applied its own camera
  // values would be noticed.
  exit.camSetup.camHeight = 2.0f;
  Animator& timeline = back.AddComponent<Animator>();
  // Switched off first, so that a timeline started by the exit would show as enabled.
  timeline.SetEnabled(false);
  exit.cutScene = Ref<Animator>(timeline);
  exit.CutSceneProc();
  EXPECT_TRUE(player_->_ANIMATOR->applyRootMotion);
  EXPECT_TRUE(player_->run);
  EXPECT_FALSE(timeline.enabled());                 // an exit plays no timeline
  EXPECT_EQ(rig._currentCamSetup.camHeight, 7.0f);  // nor changes the camera
}

}  // namespace
}  // namespace zarq
