// The timed field-of-view change on the main camera.
#include <gtest/gtest.h>

#include "camera/CameraFOVLerp.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Checks a component that moves the main camera's field of view from a start to an end value over
// a set time. The scene holds a tagged camera and the component on an object of its own, with
// nothing here connecting the two. Tests change the component's fields, step frames and read the
// result from the camera.
constexpr double kFrame = 1.0 / 60.0;

struct FovScene {
  FovScene() {
    SceneObject& main = world.CreateObject("MainCamera");
    main.tag = "MainCamera";
    camera = &main.AddComponent<Camera>();
    // Differs from the component's own 60 and 40, so a reading near 60 after the first frame
    // proves that the component has written to the camera.
    camera->fieldOfView = 75.0f;
    lerp = &world.CreateObject("FovLerp").AddComponent<CameraFOVLerp>();
  }
  void Frames(int count) { test::RunFrames(world, count, kFrame); }
  World world;
  Camera* camera = nullptr;
  CameraFOVLerp* lerp = nullptr;
};

TEST(CameraFOVLerp, EasesFromSixtyToFortyOverThreeSecondsThenHolds) {
  FovScene scene;
  struct Stop {
    int frame;
    float fov;
  };
  // 60 - 20 * (3u^2 - 2u^3), u = frames / 180.
  const Stop stops[] = {{1, 59.99816f}, {45, 56.875f}, {90, 50.0f}, {135, 43.125f}, {180, 40.0f}};
  int done = 0;
  for (const Stop& stop : stops) {
    // Stops count frames from the start, so only the difference is stepped: 44 frames from stop 1
    // to stop 45.
    scene.Frames(stop.frame - done);
    done = stop.frame;
    EXPECT_NEAR(scene.camera->fieldOfView, stop.fov, 1e-3f) << "after frame " << stop.frame;
  }
  scene.Frames(120);
  EXPECT_EQ(scene.camera->fieldOfView, 40.0f);
  EXPECT_EQ(scene.lerp->_lerpTime, 0.0f);

  // A new end starts over from the start value.
  scene.lerp->FovEnd = 50.0f;
  scene.Frames(1);
  EXPECT_NEAR(scene.camera->fieldOfView, 60.0f, 1e-2f);
  // With the frame before, this makes the full 180 of a transition that began anew at 60.
  scene.Frames(179);
  EXPECT_EQ(scene.camera->fieldOfView, 50.0f);
}

TEST(CameraFOVLerp, EqualStartAndEndTakeEffectAtOnceAndStayIdle) {
  FovScene scene;
  scene.lerp->FovStart = scene.lerp->FovEnd = 45.0f;
  scene.Frames(1);
  EXPECT_EQ(scene.camera->fieldOfView, 45.0f);
  scene.Frames(10);
  EXPECT_EQ(scene.camera->fieldOfView, 45.0f);
  EXPECT_EQ(scene.lerp->_lerpTime, 0.0f);
}

TEST(CameraFOVLerp, ATransitionOfNoTimeIsOverAtOnceEvenWhilePaused) {
  FovScene scene;
  scene.lerp->TransitionTime = 0.0f;
  // At time scale 0 no game time passes, so the end value cannot depend on elapsed time reaching a
  // limit.
  scene.world.time().SetTimeScale(0.0f);
  scene.Frames(2);
  EXPECT_EQ(scene.camera->fieldOfView, 40.0f);
}

TEST(CameraFOVLerp, SmootherStepEasesInAndOut) {
  EXPECT_EQ(CameraFOVLerp::SmootherStep(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(CameraFOVLerp::SmootherStep(0.5f), 0.5f);
  EXPECT_EQ(CameraFOVLerp::SmootherStep(1.0f), 1.0f);
  // This is 6t^5 - 15t^4 + 10t^3 at a quarter. The timed transition above follows the cubic
  // instead, which gives 0.15625 there, so the two curves are not interchangeable.
  EXPECT_NEAR(CameraFOVLerp::SmootherStep(0.25f), 0.103516f, 1e-5f);
}

}  // namespace
}  // namespace zarq
