// The main camera's projection: points go to the screen and come back where they were, the
// screen's shape sets the aspect, and the ray through the centre runs along the view.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

using test::ExpectNear;

// A point through the projection and back carries the rounding of both ways.
constexpr float kProjected = 1e-3f;

class CameraProjectionTest : public ::testing::Test {
 protected:
  CameraProjectionTest() : screen(world.AddService<Screen>(1080, 1920)) {
    SceneObject& object = world.CreateObject("MainCamera");
    object.tag = "MainCamera";
    camera = &object.AddComponent<Camera>();
  }

  World world;
  Screen& screen;
  Camera* camera = nullptr;
};

TEST_F(CameraProjectionTest, PointsComeBackFromTheViewportAndTheScreen) {
  struct Case {
    Vec3 position;
    Vec3 angles;
    float fieldOfView;
    Vec3 point;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, 60, {1, 2, 10}},
      {{0, 6, -9}, {25, 0, 0}, 60, {-1.4f, 0, 3}},
      {{3, 2, 1}, {10, 135, 5}, 40, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}, 90, {4, -7, 0.5f}},  // far outside the view, close in front
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field of view " << c.fieldOfView);
    camera->transform().SetPosition(c.position);
    camera->transform().SetEulerAngles(c.angles);
    camera->fieldOfView = c.fieldOfView;
    ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(c.point)), c.point,
               kProjected);
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(c.point)), c.point,
               kProjected);
  }
}

TEST_F(CameraProjectionTest, TheViewSpansTheScreenFromItsBottomLeftCorner) {
  camera->fieldOfView = 90.0f;  // half the height at depth d is d
  const float aspect = 1080.0f / 1920.0f;
  EXPECT_FLOAT_EQ(camera->aspect(), aspect);
  ExpectNear(camera->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5}, kProjected);
  ExpectNear(camera->WorldToViewportPoint({5 * aspect, 5, 5}), {1, 1, 5}, kProjected);
  ExpectNear(camera->WorldToViewportPoint({-5 * aspect, -5, 5}), {0, 0, 5}, kProjected);
  ExpectNear(camera->WorldToScreenPoint({5 * aspect, 0, 5}), {1080, 960, 5}, 0.05f);
  ExpectNear(camera->ScreenToWorldPoint({0, 1920, 2}), {-2 * aspect, 2, 2}, kProjected);

  screen.Resize(1920, 1080);
  EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraProjectionTest, TheRayThroughTheScreenCentreRunsAlongTheView) {
  camera->transform().SetPosition({0, 6, -9});
  camera->transform().SetEulerAngles({25, 30, 0});
  const Ray ray = camera->ScreenPointToRay({540, 960});
  const Vec3 forward = camera->transform().forward();
  ExpectNear(ray.direction, forward, 1e-4f);
  ExpectNear(ray.origin, Vec3(0, 6, -9) + forward * camera->nearClip, 1e-4f);

  // Off centre, the ray still passes through the pinhole.
  const Ray corner = camera->ScreenPointToRay({0, 0});
  const Vec3 back =
      corner.origin - corner.direction * camera->nearClip / glm::dot(corner.direction, forward);
  ExpectNear(back, {0, 6, -9}, 1e-4f);
  EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
}

TEST_F(CameraProjectionTest, TheMainCameraIsTheTaggedOneElseTheFirst) {
  SceneObject& first = world.CreateObject("Other");
  Camera& other = first.AddComponent<Camera>();
  // The tagged camera was made first; put the untagged one ahead of it in the hierarchy.
  camera->object().SetParent(&first);
  EXPECT_EQ(Camera::Main(world), camera);

  camera->object().SetShown(false);
  EXPECT_EQ(Camera::Main(world), &other);
  other.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
}  // namespace zarq
