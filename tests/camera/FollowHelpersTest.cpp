// The small follow and look-at components, the smooth-follow camera and the vehicle chase
// camera.
#include <gtest/gtest.h>

#include "camera/CameraSmoothFollowZarq.h"
#include "camera/FaceCamera.h"
#include "camera/FollowAnObject.h"
#include "camera/FollowObject.h"
#include "camera/FollowTransform.h"
#include "camera/HeadLookAt.h"
#include "camera/LookAtObject.h"
#include "camera/VehicleCamFollow.h"
#include "engine/core/World.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

using test::ExpectNear;

// Places objects in small worlds, steps them by hand and compares the poses that the follow and
// look-at components give their own objects. Each component gets its target as a Ref before the
// step that is checked. The expected values tell apart how the components move: by a share that
// depends on the step time, by a fixed distance per frame, by a plain copy, or by a smoothed
// glide.
SceneObject& Placed(World& world, const char* name, Vec3 position) {
  SceneObject& object = world.CreateObject(name);
  object.transform().SetPosition(position);
  return object;
}

TEST(FollowVehicle, ChasesBehindAndAboveTakingHalfTheSidewaysMove) {
  struct Case {
    float damp;
    float expectedShare;  // of the way to the chase point after one physics step
  };
  // The share is damp times the 0.02 s physics step, held at 1: 25 gives 0.5, 50 gives 1, and 500
  // would give 10 but stops at the chase point.
  const Case cases[] = {{25.0f, 0.5f}, {50.0f, 1.0f}, {500.0f, 1.0f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "damp " << c.damp);
    World world;
    SceneObject& car = Placed(world, "Car", {4, 1, 20});
    VehicleCamFollow& chase = Placed(world, "Cam", {0, 0, 0}).AddComponent<VehicleCamFollow>();
    chase._player = Ref<SceneObject>(car);
    chase._heightOffset = 3.0f;
    chase._distanceToTarget = 6.0f;
    chase._damp = c.damp;
    // Too short to cause a physics step. The next call then brings exactly one, which the
    // assertion on the step count confirms.
    world.Step(0.001);  // started, before any physics step
    world.Step(0.02);
    ASSERT_EQ(world.time().physicsStepCount(), 1);
    // The chase point for a car at (4, 1, 20) is half its x, 1 + 3 up and 20 - 6 back, so (2, 4,
    // 14).
    ExpectNear(chase.transform().position(), Vec3(2, 4, 14) * c.expectedShare);
  }
}

TEST(FollowObject, StepsAtMostItsInterestPerFrameThirtyTwoBelowTheTarget) {
  struct Case {
    float interested;
    double frame;
    Vec3 expected;  // after two frames
  };
  // The goal is y = 2 - 32 = -30. An interest of 1 moves one unit a frame, so -2 after two frames,
  // while 50 covers the whole way in the first frame and must not go past.
  const Case cases[] = {
      {0.0f, 1.0 / 60.0, {0, 0, 0}},
      {1.0f, 1.0 / 60.0, {0, -2, 0}},
      {1.0f, 1.0 / 10.0, {0, -2, 0}},  // not scaled by the frame time
      {50.0f, 1.0 / 60.0, {0, -30, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "interested " << c.interested);
    World world;
    SceneObject& target = Placed(world, "Target", {0, 2, 0});
    FollowObject& follower = world.CreateObject("Follower").AddComponent<FollowObject>();
    follower.following = Ref<SceneObject>(target);
    follower.interested = c.interested;
    world.Step(c.frame);
    world.Step(c.frame);
    ExpectNear(follower.transform().position(), c.expected);
  }
}

TEST(FollowHelpers, CopyAndFacePosesEveryFrame) {
  World world;
  SceneObject& target = Placed(world, "Target", {3, 2, 10});
  target.transform().SetEulerAngles({20, 90, 10});

  FollowTransform& copier = Placed(world, "Copier", {0, 0, 0}).AddComponent<FollowTransform>();
  // Its own pitch differs from the target's 20 and its roll from the target's 10, so the checks
  // show that yaw alone is copied.
  copier.transform().SetEulerAngles({15, 0, 0});
  copier.positionObj = Ref<SceneObject>(target);
  copier.rotationObj = Ref<SceneObject>(target);

  // Starts at x = 7 with the target at x = 3, yet ends at 0: the component keeps neither value and
  // holds x on the centre line.
  FollowAnObject& centred = Placed(world, "Centred", {7, 0, 0}).AddComponent<FollowAnObject>();
  centred.followObject = Ref<SceneObject>(target);

  FaceCamera& sign = Placed(world, "Sign", {3, 2, 0}).AddComponent<FaceCamera>();
  sign.mLookAt = Ref<SceneObject>(target);

  // Stands straight above its target, so it has to look along the vertical, where the view
  // direction and the world's up are parallel.
  HeadLookAt& head = Placed(world, "Head", {3, 12, 10}).AddComponent<HeadLookAt>();
  head.target = Ref<SceneObject>(target);

  world.Step(1.0 / 60.0);
  ExpectNear(copier.transform().position(), {3, 2, 10});
  const Vec3 copied = copier.transform().eulerAngles();
  EXPECT_NEAR(copied.x, 15.0f, 1e-3f);  // its own pitch and roll stay
  EXPECT_NEAR(copied.y, 90.0f, 1e-3f);
  EXPECT_NEAR(copied.z, 0.0f, 1e-3f);
  ExpectNear(centred.transform().position(), {0, 2, 10});
  ExpectNear(sign.transform().forward(), {0, 0, -1});  // away from the target
  ExpectNear(head.transform().forward(), {0, -1, 0});
}

TEST(FollowHelpers, LookAtObjectTurnsByItsDampEachFrame) {
  World world;
  SceneObject& target = Placed(world, "Target", {10, 0, 0});
  LookAtObject& looker = world.CreateObject("Looker").AddComponent<LookAtObject>();
  looker.lookAtObj = Ref<SceneObject>(target);
  looker.damp = 30.0f;  // half the way each 1/60 s frame
  world.Step(1.0 / 60.0);
  EXPECT_NEAR(looker.transform().eulerAngles().y, 45.0f, 1e-2f);
  // The angle left halves each frame, so 30 more frames shrink the remaining 45 degrees to far
  // below the tolerance.
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
  EXPECT_NEAR(looker.transform().eulerAngles().y, 90.0f, 1e-2f);
}

TEST(FollowSmoothly, GlidesToItsGoalWithoutOvershootAndTurnsTowardIt) {
  World world;
  SceneObject& goal = Placed(world, "Goal", {0, 5, 10});
  // The goal lies straight ahead of the camera, so looking at it would mean a yaw of 0. Ending at
  // 90 shows that the camera takes over the goal's own rotation.
  goal.transform().SetEulerAngles({0, 90, 0});
  CameraSmoothFollowZarq& camera =
      world.CreateObject("Camera").AddComponent<CameraSmoothFollowZarq>();
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
  ExpectNear(camera.transform().position(), {0, 0, 0});  // no goal, no move

  camera.target = Ref<SceneObject>(goal);
  camera.movementTime = 1.0f;
  camera.rotationSpeed = 0.8f;
  float lastZ = 0.0f;
  for (int i = 0; i < 60; ++i) {
    world.Step(1.0 / 60.0);
    const float z = camera.transform().position().z;
    // Checked on each frame, because an overshoot that swings back would not show in the final
    // position.
    EXPECT_GE(z, lastZ);
    EXPECT_LE(z, 10.0f);
    lastZ = z;
  }
  EXPECT_GT(lastZ, 5.0f);
  // The camera is still under way after one second, so the state its smoothing carries between
  // frames is not zero yet.
  EXPECT_GT(glm::length(camera.refPos), 0.0f);
  for (int i = 0; i < 600; ++i) world.Step(1.0 / 60.0);
  ExpectNear(camera.transform().position(), {0, 5, 10}, 1e-2f);
  EXPECT_NEAR(camera.transform().eulerAngles().y, 90.0f, 0.1f);
}

}  // namespace
}  // namespace zarq
