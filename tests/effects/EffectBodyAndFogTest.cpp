// A dead body sinks and is hidden; the level's fog offset blends to its target.
#include <gtest/gtest.h>

#include "app/Platform.h"
#include "effects/Flicker.h"
#include "effects/FogFollowScript.h"
#include "engine/core/Transform.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Steps a world in frames of 1/64 s and checks a sinking zombie and the level's fog offset on
// chosen frames. A test builds its objects in the fixture's world, starts the effect with one
// call, then moves time on with Run. A 64th is exact in binary, so a check can sit on the very
// frame where something changes.
constexpr double kFrame = 1.0 / 64.0;
constexpr int kSecond = 64;

class EffectBodyAndFogTest : public ::testing::Test {
 protected:
  void Run(int frames) { test::RunFrames(*world, frames, kFrame); }

  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
};

TEST_F(EffectBodyAndFogTest, ABodySinksToThreeBelowWhereItLayThenHides) {
  SceneObject& zombie = world->CreateObject("Zombie");
  zombie.transform().SetPosition({2.0f, 0.5f, 7.0f});
  SceneObject& body = world->CreateObject("Body", &zombie);
  body.transform().localPosition = {1.0f, 0.0f, 0.0f};
  auto& flicker = zombie.AddComponent<Flicker>();
  flicker.GFX = {Ref<SceneObject>(&body)};

  flicker.RemoveBody(1.5f);
  // 95 frames stop one short of the 1.5 s delay, so frame 96 is the first that may move the
  // zombie.
  Run(kSecond * 3 / 2 - 1);
  EXPECT_EQ(zombie.transform().position(), Vec3(2.0f, 0.5f, 7.0f)) << "still for the delay";
  Run(1);  // the first step of the sinking
  EXPECT_LT(zombie.transform().position().y, 0.5f);

  // With the frame above this makes 256 steps. The zombie ends at x 3, the body's world x of 2 +
  // 1, not at its own 2.
  Run(4 * kSecond - 1);  // t reaches 1 after 4 s of sinking
  EXPECT_EQ(zombie.transform().position(), Vec3(3.0f, -3.0f, 7.0f));
  EXPECT_TRUE(zombie.shown());
  Run(1);
  EXPECT_EQ(zombie.transform().position(), Vec3(3.0f, -3.0f, 7.0f));
  EXPECT_FALSE(zombie.shown());
}

TEST_F(EffectBodyAndFogTest, WithoutABodyNothingSinksOrHides) {
  SceneObject& zombie = world->CreateObject("Zombie");
  zombie.AddComponent<Flicker>().RemoveBody(0.0f);
  Run(6 * kSecond);
  EXPECT_TRUE(zombie.shown());
  EXPECT_EQ(zombie.transform().position(), Vec3(0.0f));
}

TEST_F(EffectBodyAndFogTest, TheFogBlendEndsExactlyOnItsTarget) {
  auto& level = world->CreateObject("Level").AddComponent<LevelManagerSimple>();
  world->CreateObject("GameManager").AddComponent<GameManager>().test = true;
  auto& fog = world->CreateObject("Fog").AddComponent<FogFollowScript>();
  fog.current = 10.0f;
  fog.target = 30.0f;
  Run(1);
  ASSERT_TRUE(fog._gameManager);
  ASSERT_EQ(fog._gameManager->_levelManager.get(), &level);

  fog.Call();
  // Call takes the first step itself, before a frame runs: 10 + 20 * 0.4 / 64 = 10.125. At 0.4 a
  // second the blend needs 160 steps.
  EXPECT_NEAR(level.fogOffset, 10.0f + 20.0f * 0.4f / kSecond, 1e-4);
  Run(kSecond * 5 / 4);  // halfway
  EXPECT_NEAR(level.fogOffset, 20.0f, 0.2f);
  EXPECT_EQ(level.fogOffset, fog.x);
  // This brings the count to 162 steps, which unclamped would give 30.25.
  Run(kSecond * 5 / 4 + 1);
  EXPECT_FLOAT_EQ(level.fogOffset, 30.0f);
  level.fogOffset = 0.0f;
  Run(10);
  EXPECT_FLOAT_EQ(level.fogOffset, 0.0f) << "the blend has ended";
}

}  // namespace
}  // namespace zarq
