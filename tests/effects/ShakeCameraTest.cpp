// A stage's shake: one value is both the strength and the length, always level.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Platform.h"
#include "effects/ShakeCamera.h"
#include "engine/camera/CameraShake.h"

namespace zarq {
namespace {

// Shakes a camera through the stage component and checks the strength, length and direction that
// reach it. The stage finds the camera in SetupSC, so a shake asked for earlier is dropped without
// an error.
TEST(ShakeCameraTest, ShakesTheSceneCameraLevelForAsLongAsItIsStrong) {
  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
  auto& camera = world->CreateObject("Main Camera").AddComponent<CameraShake>();
  auto& stage = world->CreateObject("Stage").AddComponent<ShakeCamera>();
  stage.myValue = 0.5f;
  stage.ShakeCamMyValue();
  EXPECT_FALSE(camera.isShaking()) << "no camera until the level start sets it up";

  stage.SetupSC();
  EXPECT_EQ(stage._cameraShaker.get(), &camera);
  stage.ShakeCamMyValue();
  EXPECT_FLOAT_EQ(camera.intensity, 0.5f);
  EXPECT_FLOAT_EQ(camera.duration, 0.5f);
  EXPECT_FALSE(camera.vertical);
  // 31 frames of 1/64 s stay just under the 0.5 s length. Frame 32 reaches it exactly, ends the
  // shake and returns the offset to zero.
  for (int i = 0; i < 31; ++i) {
    world->Step(1.0 / 64.0);
    EXPECT_EQ(camera.CurrentOffset().y, 0.0f);
    EXPECT_LE(std::abs(camera.CurrentOffset().x), 0.5f);
  }
  EXPECT_TRUE(camera.isShaking());
  world->Step(1.0 / 64.0);
  EXPECT_FALSE(camera.isShaking());
  EXPECT_EQ(camera.CurrentOffset(), Vec3(0.0f));

  stage.ShakeCam(2.0f);
  EXPECT_FLOAT_EQ(camera.duration, 2.0f);
}

}  // namespace
}  // namespace zarq
