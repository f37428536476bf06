// Self-hiding effects: whoever shows one never hides it; showing it again replays it.
#include <gtest/gtest.h>

#include <string>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/render/SelfHidingEffect.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

constexpr double kFrame = 1.0 / 64.0;  // sums exactly, so a duration ends on a known frame

// Fixes the step to kFrame, so tests can count time in frames of 1/64 second.
void RunFrames(World& world, int frames) {
  test::RunFrames(world, frames, kFrame);
}

TEST(SelfHidingEffectTest, ShippedEffectsHideAfterTheirDurationAndReplayWhenShownAgain) {
  // frames is the effect's duration in steps of 1/64 second: 64 is one second, 96 is one and a
  // half, 128 is two.
  struct Case {
    std::string path;
    int frames;
  } cases[] = {{"FinishConfettiSet", 128},
               {"Effects/MoneyParPuff", 64},
               {"Effects/BuyFX", 96},
               {"Effects/ZombieBlow", 128},
               {"Effects/JewelCollectedRed", 64}};
  for (const Case& c : cases) {
    std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
    SceneObject* effect = world->service<Resources>().Spawn(c.path);
    ASSERT_TRUE(effect) << c.path;
    auto& played = *effect->GetComponent<SelfHidingEffect>();
    EXPECT_FALSE(effect->shown()) << c.path << " waits hidden until a pool shows it";
    EXPECT_EQ(played.plays, 0);

    // The second round shows that hiding resets the effect, so it plays for its full length again.
    for (int round = 1; round <= 2; ++round) {
      effect->SetShown(true);
      EXPECT_TRUE(played.playing);
      EXPECT_EQ(played.plays, round);
      // Stops one frame short, so the effect must hide on exactly the last frame, neither earlier
      // nor later.
      RunFrames(*world, c.frames - 1);
      EXPECT_TRUE(effect->shown()) << c.path << " round " << round;
      RunFrames(*world, 1);
      EXPECT_FALSE(effect->shown()) << c.path << " round " << round;
      EXPECT_FALSE(played.playing);
    }
  }
}

TEST(SelfHidingEffectTest, ShowingWhilePlayingPlaysOnAndPausedTimeHoldsIt) {
  World world;
  SceneObject& effect = world.CreateObject("Puff");
  // Hidden before the component is added, so that the later SetShown(true) is what starts the
  // first play.
  effect.SetShown(false);
  auto& played = effect.AddComponent<SelfHidingEffect>();
  // Half a second is 32 frames.
  played.duration = 0.5f;
  effect.SetShown(true);
  RunFrames(world, 16);
  // Already shown, so this must not restart it: 16 + 16 frames end the play, while a restart would
  // need 16 more.
  effect.SetShown(true);
  EXPECT_EQ(played.plays, 1);
  RunFrames(world, 16);
  EXPECT_FALSE(effect.shown());

  effect.SetShown(true);
  world.time().SetTimeScale(0.0f);
  // Far more than 32 frames, but at time scale 0 none of them count, so the full 32 are still to
  // run afterwards.
  RunFrames(world, 200);
  EXPECT_TRUE(effect.shown());
  world.time().SetTimeScale(1.0f);
  RunFrames(world, 32);
  EXPECT_FALSE(effect.shown());
}

}  // namespace
}  // namespace zarq
