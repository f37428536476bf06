// The follow rig from its template: where it settles behind the runner, how its view bounds
// keep the runner in sight, still poses and the enemy-death zoom.
#include <gtest/gtest.h>

#include "app/Platform.h"
#include "camera/CameraFollow.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/render/Screen.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

// Spawns the follow rig from its template into a world with a main camera and a runner, then
// checks the poses and targets it works out. The usual path is Setup with the player,
// SetCamControlValues with a zone, then stepped time. The rig moves its own virtual camera, and
// the brain copies that view to the main camera. The runner's position is both input and output,
// since the view bounds may push the runner back. Correction also waits for a second after Setup,
// so the times stepped before a check matter.
constexpr double kFrame = 1.0 / 60.0;

using test::ExpectNear;

// Fills in the values the tests vary and leaves the rest of CamSetup at its defaults. Tests that
// need a yaw, an offset or a still pose set it on the returned copy.
CamSetup Zone(float height, float distance, float pitch = 25.0f) {
  CamSetup zone;
  zone.camDamp = 5.0f;
  zone.camHeight = height;
  zone.camDistance = distance;
  zone.camRotationX = pitch;
  return zone;
}

// A world with a main camera, the runner and the rig spawned from its template.
struct RigScene {
  RigScene() {
    world.AddService<Screen>(1080, 1920);
    world.AddService<CameraDirector>();
    Resources& resources = world.AddService<Resources>(world, test::FixtureContent("runner"));
    SceneObject& main = world.CreateObject("MainCamera");
    main.tag = "MainCamera";
    main.AddComponent<Camera>();
    // A cut puts the main camera on the rig's view within one frame, so comparing the two is not
    // disturbed by a blend.
    main.AddComponent<CameraBrain>().defaultBlend.style = CameraBlendStyle::Cut;
    player = &world.CreateObject("Runner").AddComponent<ZarqPlayerController>();
    SceneObject* spawned = resources.Spawn("Cameras/FollowRig");
    // Stays null when the template cannot be spawned or has no CameraFollow on its root. Users of
    // the scene have to check it before they call Start.
    rig = spawned ? spawned->GetComponent<CameraFollow>() : nullptr;
  }

  void Start(const CamSetup& zone) {
    rig->Setup(player);
    rig->SetCamControlValues(zone);
  }

  void Seconds(double seconds) { test::RunSeconds(world, seconds, kFrame); }

  Transform& runner() { return player->transform(); }
  Transform& lens() { return rig->_camera->transform(); }

  World world;
  ZarqPlayerController* player = nullptr;
  CameraFollow* rig = nullptr;
};

class FollowRigTest : public ::testing::Test, protected RigScene {
 protected:
  // A fatal assertion cannot be used in a constructor, so the check sits here, where a failure
  // keeps the test body from running on a null rig.
  void SetUp() override { ASSERT_NE(rig, nullptr); }
};

TEST_F(FollowRigTest, TheCameraSettlesAtHeightAndDistanceBehindTheRunnerInTheOrbitsYaw) {
  struct Case {
    float yaw;
    float xOffset;
    Vec3 offset;  // from the runner
  };
  // Behind is relative to the orbit's yaw. At 90 degrees forward is +x, so a distance of 9 becomes
  // -9 on x. The x offset shifts the camera sideways without changing height or distance.
  const Case cases[] = {
      {0.0f, 0.0f, {0, 6, -9}},
      {90.0f, 0.0f, {-9, 6, 0}},
      {0.0f, 1.5f, {1.5f, 6, -9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " x offset " << c.xOffset);
    RigScene fresh;
    ASSERT_NE(fresh.rig, nullptr);
    fresh.runner().SetPosition({2, 0, 30});
    CamSetup zone = Zone(6, 9);
    zone.camOrbitRotation = c.yaw;
    zone.camXOffset = c.xOffset;
    fresh.Start(zone);
    fresh.Seconds(5.0);
    ExpectNear(fresh.lens().position(), Vec3(2, 0, 30) + c.offset, 0.05f);
    EXPECT_NEAR(fresh.lens().eulerAngles().x, 25.0f, 1e-3f);
    // The rig's camera is the live view: the main camera is where it is.
    ExpectNear(Camera::Main(fresh.world)->transform().position(), fresh.lens().position(), 1e-4f);
  }
}

TEST_F(FollowRigTest, TheRunnerIsKeptInsideTheBoundedEdgesOnlyOnceItWasFullyInside) {
  CamSetup zone = Zone(6, 9);
  zone.dontMoveX = true;  // the orbit keeps still, so the runner can leave the view sideways
  zone.RightBound = true;
  Start(zone);
  Seconds(0.5);
  EXPECT_FALSE(rig->start);

  // Within the first second nothing is corrected.
  runner().SetPosition({20, 0, 0});
  // Brings the time since Setup to 0.95 s, just short of the one-second wait. The runner is
  // already past the 0.95 edge, so the untouched position shows that the wait is what holds the
  // correction back.
  Seconds(0.45);
  EXPECT_EQ(runner().position().x, 20.0f);
  EXPECT_GT(rig->_playerViewPoint.x, 0.95f);

  // Started, but the runner has not been inside since: still left alone.
  Seconds(0.5);
  EXPECT_TRUE(rig->start);
  EXPECT_FALSE(rig->keepPlayerInView);
  EXPECT_EQ(runner().position().x, 20.0f);

  runner().SetPosition({0, 0, 0});
  // A single frame with the runner in the middle of the view is enough to arm the correction.
  Seconds(kFrame);
  EXPECT_TRUE(rig->keepPlayerInView);

  // Out past the bounded right edge it is pushed back onto it, at its own height.
  runner().SetPosition({20, 0.5f, 0});
  Seconds(kFrame);
  // Projects the runner's new position afresh with the rig's pose, field of view and the screen's
  // aspect. This way the check does not lean on the view point that the rig itself recorded.
  CameraProjection view{lens().position(), lens().rotation(), rig->_camera->fieldOfView,
                        1080.0f / 1920.0f};
  EXPECT_NEAR(view.WorldToViewport(runner().position()).x, 0.95f, 1e-3f);
  EXPECT_LT(runner().position().x, 20.0f);
  EXPECT_EQ(runner().position().y, 0.5f);

  // The left edge is not bounded: the runner is rewritten to where it already is.
  runner().SetPosition({-20, 0, 0});
  Seconds(kFrame);
  // The position passes through the viewport and back, so it is compared with a tolerance and not
  // exactly.
  ExpectNear(runner().position(), {-20, 0, 0}, 1e-3f);
}

TEST_F(FollowRigTest, AStillPoseLeavesTheFollowSettingsAndFollowingAgainTakesNewOnes) {
  SceneObject& still = world.CreateObject("StillCam");
  still.transform().SetPosition({5, 3, 20});
  still.transform().SetEulerAngles({10, 330, 0});
  Start(Zone(6, 9));
  Seconds(1.0);
  // Height, distance, pitch and yaw all differ from the running zone, so any of them leaking into
  // the follow settings would show in the four checks after the call.
  CamSetup stillZone = Zone(1, 1, 80);
  stillZone.camOrbitRotation = 45.0f;
  stillZone.stillCam = Ref<SceneObject>(still);
  stillZone.stillCamFOV = 30.0f;
  rig->SetCamControlValues(stillZone);
  EXPECT_EQ(rig->_heightOffsetS, 6.0f);
  EXPECT_EQ(rig->_distanceToTargetS, 9.0f);
  EXPECT_NEAR(rig->_camOrbit->transform().eulerAngles().y, 0.0f, 1e-3f);
  EXPECT_NEAR(lens().eulerAngles().x, 25.0f, 1e-3f);

  Seconds(5.0);
  // The still pose is reached by the lerp node, so the checks read that node and not the camera's
  // own transform.
  ExpectNear(rig->_cameraLerpTransform->transform().position(), {5, 3, 20}, 0.05f);
  EXPECT_NEAR(rig->_cameraLerpTransform->transform().eulerAngles().y, 330.0f, 0.1f);
  EXPECT_NEAR(rig->_camera->fieldOfView, 30.0f, 0.05f);

  CamSetup wide = Zone(4, 5);
  wide.changeNormalCamFOV = true;
  wide.normalCamFOV = 50.0f;
  rig->SetCamControlValues(wide);
  EXPECT_EQ(rig->_heightOffsetS, 4.0f);
  EXPECT_EQ(rig->_distanceToTargetS, 5.0f);
  Seconds(5.0);
  // The runner is at the origin, so the new zone's height of 4 and distance of 5 give the position
  // directly.
  ExpectNear(lens().position(), {0, 4, -5}, 0.05f);
  EXPECT_NEAR(rig->_camera->fieldOfView, 50.0f, 0.05f);
}

TEST_F(FollowRigTest, TheEnemyDeathZoomComesInForOneSecond) {
  SceneObject& still = world.CreateObject("StillCam");
  CamSetup stillZone = Zone(6, 9);
  stillZone.stillCam = Ref<SceneObject>(still);
  Start(Zone(6, 9));
  // The zoom is watched during a still pose because following rewrites the targets on each frame,
  // as the end of this test shows.
  rig->SetCamControlValues(stillZone);
  SceneObject& enemy = world.CreateObject("Zombie");
  rig->EnemyDieEffect(&enemy);
  EXPECT_TRUE(rig->_effect);
  // The zoom brings the distance target from 9 to 6 and the height target from 6 to 4.
  EXPECT_EQ(rig->_distanceToTargetT, 6.0f);
  EXPECT_EQ(rig->_heightOffsetT, 4.0f);
  Seconds(0.5);
  rig->EnemyDieEffect(&enemy);  // a second death starts the second over
  // This is 1.4 s after the first death but 0.9 s after the second, so the effect lives on only if
  // the second call restarted the time. Another 0.2 s takes it past the end.
  Seconds(0.9);
  EXPECT_TRUE(rig->_effect);
  Seconds(0.2);
  EXPECT_FALSE(rig->_effect);
  EXPECT_EQ(rig->_distanceToTargetT, 9.0f);
  EXPECT_EQ(rig->_heightOffsetT, 6.0f);

  // Following, each frame takes the zone's values again.
  rig->SetCamControlValues(Zone(6, 9));
  rig->EnemyDieEffect(&enemy);
  Seconds(kFrame);
  EXPECT_EQ(rig->_distanceToTargetT, 9.0f);
}

TEST_F(FollowRigTest, WithDontMoveXTheOrbitHoldsAtItsOffsetFromTheCentreLine) {
  CamSetup zone = Zone(6, 9);
  zone.dontMoveX = true;
  zone.camXOffset = 1.5f;
  runner().SetPosition({3, 0, 0});
  Start(zone);
  for (float x : {3.0f, -1.0f, 0.5f}) {
    runner().SetPosition({x, 0, 0});
    Seconds(1.0);
    // Compared exactly for each runner position. If the offset were added to the runner's x, the
    // first pass would give 4.5.
    EXPECT_EQ(rig->_camOrbit->transform().position().x, 1.5f);
  }
  Seconds(3.0);
  EXPECT_NEAR(lens().position().x, 1.5f, 0.05f);
}

TEST_F(FollowRigTest, SetUpAgainTheRigKeepsItsNodesAndWaitsAnotherSecond) {
  Start(Zone(6, 9));
  Seconds(1.5);
  ASSERT_TRUE(rig->start);
  SceneObject* lerp = rig->_cameraLerpTransform.get();
  VirtualCamera* camera = rig->_camera.get();
  rig->Setup(player);
  EXPECT_FALSE(rig->start);
  EXPECT_EQ(rig->_cameraLerpTransform.get(), lerp);
  EXPECT_EQ(rig->_camera.get(), camera);
  // Setting up a second time must find the same nodes without logging a complaint.
  EXPECT_TRUE(world.log().lines().empty());
  Seconds(1.05);
  EXPECT_TRUE(rig->start);
}

TEST(FollowRig, ARigWithoutItsNodesSaysSoAndStaysIdle) {
  World world;
  world.AddService<Screen>(1080, 1920);
  SceneObject& holder = world.CreateObject("CameraRig");
  CameraFollow& rig = holder.AddComponent<CameraFollow>();
  ZarqPlayerController& player = world.CreateObject("Runner").AddComponent<ZarqPlayerController>();
  rig.Setup(&player);
  rig.SetCamControlValues(rig._defaultCamSetup);
  // These 90 frames last 1.5 s, longer than the wait after Setup, so start staying false comes
  // from the missing nodes and not from too little time.
  for (int i = 0; i < 90; ++i) world.Step(kFrame);
  ASSERT_FALSE(world.log().lines().empty());
  EXPECT_NE(world.log().lines().back().text.find("CAMERA: CameraRig"), std::string::npos);
  EXPECT_FALSE(rig.start);
}

TEST(FollowRig, TheLevelsRainRidesWithTheFollowNode) {
  std::unique_ptr<World> world = test::FixtureWorld("runner");
  // The player prefab is spawned and stepped before the level loads, and one more step follows the
  // load. The assertion further down then makes sure that the manager holds the player's
  // controller, which Setup needs.
  ASSERT_NE(world->service<Resources>().Spawn("ZarqPrefab"), nullptr);
  world->Step(kFrame);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Level"));
  world->Step(kFrame);
  GameManager* manager = world->FindFirst<GameManager>();
  ASSERT_TRUE(manager && manager->_zarqPlayerController);
  SceneObject& rain = world->CreateObject("Rain");
  rain.transform().SetEulerAngles({70, 0, 5});
  manager->rain = Ref<SceneObject>(rain);
  SceneObject* spawned = world->service<Resources>().Spawn("Cameras/FollowRig");
  ASSERT_NE(spawned, nullptr);
  spawned->transform().SetEulerAngles({0, 90, 0});  // turns the follow node's frame
  CameraFollow& rig = *spawned->GetComponent<CameraFollow>();
  rig.Setup(manager->_zarqPlayerController.get());
  CamSetup zone = Zone(6, 9);
  zone.camOrbitRotation = 90.0f;
  zone.rainOffset = {0, 1, 5};
  zone.rainRotation = 30.0f;
  rig.SetCamControlValues(zone);
  for (int i = 0; i < 10; ++i) world->Step(kFrame);
  const Transform& follow = rig._camFollowTransform->transform();
  // The offset (0, 1, 5) is taken in the follow node's frame. Turned by 90 degrees, its 5 along z
  // becomes 5 along x, hence (5, 1, 0).
  ExpectNear(rain.transform().position(), follow.position() + Vec3(5, 1, 0), 1e-3f);
  const Vec3 angles = rain.transform().eulerAngles();
  EXPECT_NEAR(angles.x, 70.0f, 1e-2f);
  // The rain's yaw is the zone's 30 in world terms, without the node's 90 added. Its pitch of 70
  // and roll of 5 are kept.
  EXPECT_NEAR(angles.y, 30.0f, 1e-2f);
  EXPECT_NEAR(angles.z, 5.0f, 1e-2f);
}

}  // namespace
}  // namespace zarq
