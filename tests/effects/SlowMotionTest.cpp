// Slow motion: the flagged kind counts real seconds, survives a pause and cannot be replaced
// by the plain kind; the plain kind can be restarted and replaced.
#include <gtest/gtest.h>

#include "app/Platform.h"
#include "effects/CamSlowMotionDelay.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Starts slow motion on a camera component and follows two outputs frame by frame: the world's
// time scale and the flag on the root object. The flagged kind sets both and the plain kind only
// the scale. Durations are counted in frames of unscaled time, so 64 frames are one second of slow
// motion whatever the scale is.
constexpr double kFrame = 1.0 / 64.0;  // sums exactly: n seconds are 64n frames
constexpr int kSecond = 64;

class SlowMotionTest : public ::testing::Test {
 protected:
  void Run(int frames) { test::RunFrames(*world, frames, kFrame); }
  float scale() const { return world->time().timeScale(); }
  bool flagged() const { return root.slowMotionEffect; }

  // Has to stay the first member: members are initialised in declaration order, and the two
  // references below are created from it.
  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
  ZarqPrefab& root = world->CreateObject("ZarqPrefab").AddComponent<ZarqPrefab>();
  CamSlowMotionDelay& slow = world->CreateObject("Cam").AddComponent<CamSlowMotionDelay>();
};

TEST_F(SlowMotionTest, ASecondFlaggedSlowMotionEndsItsOwnDurationAfterItsCall) {
  slow.SlowMotionEffect(5.0f);
  EXPECT_FLOAT_EQ(scale(), 0.3f);
  EXPECT_TRUE(flagged());
  EXPECT_EQ(slow._zarqPrefab.get(), &root);
  Run(kSecond);
  // Called at 1 s for 2 s, so the end falls at 3 s. The first call would have ended at 5 s, which
  // the 4 s run at the bottom passes.
  slow.SlowMotionEffect(2.0f);
  Run(2 * kSecond - 1);
  EXPECT_FLOAT_EQ(scale(), 0.3f);
  EXPECT_TRUE(flagged());
  Run(1);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(flagged());
  Run(4 * kSecond);
  EXPECT_FLOAT_EQ(scale(), 1.0f) << "the first one is gone for good";
}

TEST_F(SlowMotionTest, APauseRestartsTheFullDurationAndFullSpeedIsSlowedBackDown) {
  slow.SlowMotionEffect(3.0f);
  Run(kSecond);
  world->time().SetTimeScale(0.0f);  // the pause menu
  Run(10 * kSecond);
  EXPECT_TRUE(flagged());
  EXPECT_FLOAT_EQ(scale(), 0.0f) << "a pause is left alone";
  world->time().SetTimeScale(1.0f);  // the resume
  Run(1);
  const double resumedAt = world->time().time();
  // The count starts afresh at the resume, so frame 192 ends it. Had the second before the pause
  // been kept, it would have ended at frame 128.
  for (int frame = 2; frame < 3 * kSecond; ++frame) {
    Run(1);
    ASSERT_FLOAT_EQ(scale(), 0.3f) << "frame " << frame << " after the resume";
  }
  Run(1);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(flagged());
  // Every frame after the first one back ran slowed, the one that ended it included.
  EXPECT_NEAR(world->time().time() - resumedAt, (3.0 - 1.0 / kSecond) * 0.3, 1e-6);
}

TEST_F(SlowMotionTest, ANonPositiveDurationEndsWithinItsCall) {
  // No frame is run between the call and the checks, so the scale and the flag must be back before
  // the call returns.
  for (float duration : {0.0f, -1.0f}) {
    slow.SlowMotionEffect(duration);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << duration;
    EXPECT_FALSE(flagged()) << duration;
  }
}

TEST_F(SlowMotionTest, PlainSlowMotionNeverReplacesTheFlaggedKind) {
  slow.SlowMotionEffect(3.0f);
  slow.StartSlowMotionDelayNew(1.0f);
  EXPECT_FLOAT_EQ(scale(), 0.3f);
  // The plain call asked for 1 s. Full speed at this point would mean that it had taken over the
  // running effect.
  Run(2 * kSecond);
  EXPECT_FLOAT_EQ(scale(), 0.3f) << "the plain one never started, so never ends it";
  Run(kSecond);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(flagged());
}

TEST_F(SlowMotionTest, PlainSlowMotionRestartsWithTheNewDurationAndYieldsToTheFlaggedKind) {
  // Differs from the flagged kind's 0.3, so the scale shows which kind is in force.
  slow.slowMotionTimeScale = 0.5f;
  slow.StartSlowMotionDelayNew(2.0f);
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  EXPECT_FALSE(flagged());
  Run(kSecond);
  slow.StartSlowMotionDelayNew(1.0f);
  Run(kSecond - 1);
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  // 64 frames at scale 0.5 are only half a second of game time, yet the one second asked for is
  // over.
  Run(1);
  EXPECT_FLOAT_EQ(scale(), 1.0f);

  slow.StartSlowMotionDelayNew(5.0f);
  slow.SlowMotionEffect(1.0f);
  EXPECT_FLOAT_EQ(scale(), 0.3f);
  EXPECT_TRUE(flagged());
  Run(kSecond);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  Run(5 * kSecond);
  EXPECT_FLOAT_EQ(scale(), 1.0f) << "the replaced plain one does not come back";
}

TEST_F(SlowMotionTest, EndMotionEffectStopsEitherKindAndTheOldCallDoesNothing) {
  slow.SlowMotionEffect(3.0f);
  Run(10);
  slow.EndMotionEffect();
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(flagged());
  // A running flagged effect pulls full speed back down, as after a pause, so a few frames are
  // needed to see that this one has really stopped.
  Run(10);
  EXPECT_FLOAT_EQ(scale(), 1.0f) << "nothing slows full speed back down";

  slow.StartSlowMotionDelayNew(3.0f);
  slow.EndMotionEffect();
  EXPECT_FLOAT_EQ(scale(), 1.0f);

  slow.StartSlowMotionDelay(3.0f);
  Run(10);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_FALSE(flagged());
}

// Kept out of the fixture, which creates a ZarqPrefab for each of its tests; here the effect has
// to start and end without finding one.
TEST(SlowMotionWithoutRootTest, SlowsTheGameWithNoFlagToSet) {
  std::unique_ptr<World> world = MakeWorld(PlatformOptions{});
  auto& slow = world->CreateObject("Cam").AddComponent<CamSlowMotionDelay>();
  slow.SlowMotionEffect(1.0f);
  EXPECT_FLOAT_EQ(world->time().timeScale(), 0.3f);
  for (int i = 0; i < kSecond; ++i) world->Step(kFrame);
  EXPECT_FLOAT_EQ(world->time().timeScale(), 1.0f);
}

}  // namespace
}  // namespace zarq
