// The camera shake: an offset within the intensity that fades to nothing over the duration,
// the same on every run of a seed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/CameraShake.h"
#include "engine/core/World.h"

namespace zarq {
namespace {

// Durations in these tests are whole numbers of such frames: 1 s is 60 steps and 0.5 s is 30.
constexpr double kFrame = 1.0 / 60.0;

// The offset is read after each step, so entry i is the shake's state once i + 1 frames have
// passed. Each call builds its own world, which lets two calls be compared for equality.
std::vector<Vec3> Offsets(std::uint64_t seed, bool vertical, int frames) {
  World world(seed);
  CameraShake& shake = world.CreateObject("Main Camera").AddComponent<CameraShake>();
  shake.Shake(0.5f, vertical, 1.0f);
  std::vector<Vec3> offsets;
  for (int i = 0; i < frames; ++i) {
    world.Step(kFrame);
    offsets.push_back(shake.CurrentOffset());
  }
  return offsets;
}

TEST(CameraShakeTest, OffsetStaysWithinAFadingBoundAndEndsAtZero) {
  for (bool vertical : {false, true}) {
    const std::vector<Vec3> offsets = Offsets(7, vertical, 70);
    float largestY = 0.0f;
    bool moved = false;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      // The bound falls in a straight line from the intensity 0.5: entry 29 is 30 frames in, so it
      // may reach 0.25. The 1e-4 absorbs float error.
      const float bound = 0.5f * std::max(0.0f, 1.0f - static_cast<float>(i + 1) / 60.0f) + 1e-4f;
      EXPECT_LE(std::abs(offsets[i].x), bound) << "frame " << i;
      EXPECT_LE(std::abs(offsets[i].z), bound) << "frame " << i;
      largestY = std::max(largestY, std::abs(offsets[i].y));
      moved = moved || offsets[i].x != 0.0f;
    }
    EXPECT_TRUE(moved);
    // This checks both ways: a vertical shake must move y at some time, a flat one must leave it
    // at exactly zero.
    EXPECT_EQ(largestY > 0.0f, vertical);
    // Entry 59 is the 60th frame, where the 1 s is up. From there to entry 69 the offset must be
    // exactly zero, with no tolerance.
    for (std::size_t i = 59; i < offsets.size(); ++i)
      EXPECT_EQ(offsets[i], Vec3(0.0f)) << "frame " << i << " vertical " << vertical;
  }
}

TEST(CameraShakeTest, TheSameSeedShakesTheSameWayAndTakesOneDrawFromTheWorld) {
  EXPECT_EQ(Offsets(3, true, 30), Offsets(3, true, 30));
  EXPECT_NE(Offsets(3, true, 30), Offsets(4, true, 30));

  World shaken(5);
  World still(5);
  shaken.CreateObject("Main Camera").AddComponent<CameraShake>().Shake(1.0f, true, 1.0f);
  for (int i = 0; i < 30; ++i) shaken.Step(kFrame);
  // One draw by hand stands for the whole shake. If the 30 steps drew from the world's generator
  // as well, the two next values would differ.
  still.random().NextBits();
  EXPECT_EQ(shaken.random().NextBits(), still.random().NextBits());
}

TEST(CameraShakeTest, PausedGameHoldsTheShakeAndANewShakeRestartsIt) {
  World world;
  CameraShake& shake = world.CreateObject("Main Camera").AddComponent<CameraShake>();
  shake.Shake(1.0f, false, 0.5f);
  world.Step(kFrame);
  const Vec3 held = shake.CurrentOffset();
  world.time().SetTimeScale(0.0f);
  // 120 frames are 2 s, four times the shake's length, so a shake running on unscaled time would
  // have ended here.
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  EXPECT_EQ(shake.CurrentOffset(), held);
  world.time().SetTimeScale(1.0f);
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  shake.Shake(1.0f, false, 0.5f);
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  // 41 unpaused frames have passed since the first shake, more than its 30, but just 20 since the
  // second. It is still shaking because the new call started the time again.
  EXPECT_TRUE(shake.isShaking());
  for (int i = 0; i < 20; ++i) world.Step(kFrame);
  EXPECT_FALSE(shake.isShaking());
  EXPECT_EQ(shake.CurrentOffset(), Vec3(0.0f));

  // A duration of zero leaves nothing running, even before the next step.
  shake.Shake(1.0f, true, 0.0f);
  EXPECT_FALSE(shake.isShaking());
}

}  // namespace
}  // namespace zarq
