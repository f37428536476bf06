// Frame time, the time scale and the fixed physics steps taken from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/core/World.h"

namespace {

using zarq::Component;
using zarq::Time;
using zarq::World;

// Notes what the clock says inside a step. The values must be stored there, because after
// World::Step the clock reports the frame again.
class StepCounter : public Component {
 public:
  int steps = 0;
  float stepDelta = 0.0f;
  double lastStepTime = 0.0;
  void OnPhysicsStep() override {
    ++steps;
    stepDelta = world().time().deltaTime();
    lastStepTime = world().time().time();
  }
};

struct StepCase {
  int framesPerSecond;
  float scale;
};

void PrintTo(const StepCase& c, std::ostream* out) {
  *out << c.framesPerSecond << " fps at scale " << c.scale;
}

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, FollowTheScaledTimeAtAnyFrameRate) {
  const StepCase c = GetParam();
  World world;
  auto& counter = world.CreateObject("Body").AddComponent<StepCounter>();
  world.time().SetTimeScale(c.scale);
  const double frame = 1.0 / c.framesPerSecond;
  world.Step(frame);  // the counter starts here; steps before its start hook do not reach it
  counter.steps = 0;

  // Five seconds of real time, whatever the frame rate.
  const int frames = 5 * c.framesPerSecond;
  int mostInOneFrame = 0;
  for (int i = 0; i < frames; ++i) {
    const int before = counter.steps;
    world.Step(frame);
    mostInOneFrame = std::max(mostInOneFrame, counter.steps - before);
  }
  // At 30 fps and scale 0.3, 150 frames make 1.5 s of game time, or 75 steps of 0.02 s.
  const long expected = std::lround(frames * frame * c.scale / Time::kPhysicsStep);
  // One step either way is allowed: the time carried over from the first frame, or left over after
  // the last, may tip the count.
  EXPECT_LE(std::abs(counter.steps - expected), 1) << counter.steps << " steps";
  // Less than one step is ever carried over, so a frame of 1/30 s, 1.67 steps long, may run two
  // but never three.
  EXPECT_LE(mostInOneFrame, static_cast<int>(std::ceil(frame * c.scale / Time::kPhysicsStep)));
  EXPECT_FLOAT_EQ(counter.stepDelta, static_cast<float>(Time::kPhysicsStep));
  // The extra frame is the one before the counting; it ran at the same scale.
  EXPECT_NEAR(world.time().time(), (frames + 1) * frame * c.scale, 1e-6);
  EXPECT_NEAR(world.time().realTimeSinceStartup(), (frames + 1) * frame, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndScales, PhysicsSteps,
                         ::testing::Values(StepCase{30, 0.2f}, StepCase{30, 0.3f},
                                           StepCase{30, 1.0f}, StepCase{60, 0.2f},
                                           StepCase{60, 0.3f}, StepCase{60, 1.0f},
                                           StepCase{144, 0.2f}, StepCase{144, 0.3f},
                                           StepCase{144, 1.0f}),
                         [](const auto& info) {
                           // The scale is given in tenths because a test name may not hold a
                           // decimal point.
                           return std::to_string(info.param.framesPerSecond) + "fps_scale" +
                                  std::to_string(static_cast<int>(info.param.scale * 10)) +
                                  "tenths";
                         });

TEST(FrameTime, LongFrameIsCappedAtAThirdOfASecond) {
  World world;
  auto& counter = world.CreateObject("Body").AddComponent<StepCounter>();
  // Shorter than a step, so its 1/60 s stays waiting and counts toward the long frame.
  world.Step(1.0 / 60.0);
  counter.steps = 0;
  const double gameBefore = world.time().time();
  const double realBefore = world.time().realTimeSinceStartup();

  world.time().SetTimeScale(0.5f);
  world.Step(2.0);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.0f / 3.0f);
  // The cap comes before the scale: 2 s becomes 1/3 s and then 1/6 s. Scaled first, it would be 1
  // s and be capped to 1/3 s.
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.5f / 3.0f);
  EXPECT_NEAR(world.time().time() - gameBefore, 0.5 / 3.0, 1e-9);
  // Real time takes the capped length as well, not the full 2 s.
  EXPECT_NEAR(world.time().realTimeSinceStartup() - realBefore, 1.0 / 3.0, 1e-9);
  EXPECT_EQ(counter.steps, 9);  // 1/6 s of game time plus the 1/60 s left over before
}

TEST(FrameTime, ScaleZeroStopsGameTimeAndPhysicsButNotRealTime) {
  World world;
  auto& counter = world.CreateObject("Body").AddComponent<StepCounter>();
  world.Step(1.0 / 60.0);
  counter.steps = 0;
  const double gameBefore = world.time().time();

  world.time().SetTimeScale(0.0f);
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
  // The 1/60 s left from the first frame must not grow into a step while the scale is 0.
  EXPECT_EQ(counter.steps, 0);
  EXPECT_EQ(world.time().time(), gameBefore);
  EXPECT_EQ(world.time().deltaTime(), 0.0f);
  EXPECT_NEAR(world.time().realTimeSinceStartup(), 61.0 / 60.0, 1e-9);

  world.time().SetTimeScale(-1.0f);  // refused: time never runs backwards
  // The refused value leaves the earlier scale of 0 in place.
  EXPECT_EQ(world.time().timeScale(), 0.0f);
}

TEST(FrameTime, GameTimeInsideAPhysicsStepIsTheStepsOwn) {
  World world;
  auto& counter = world.CreateObject("Body").AddComponent<StepCounter>();
  // Lets the counter start. The step in this frame comes before its start hook, which is why the
  // count below is 5 and not 6.
  world.Step(0.02);
  world.Step(0.1);
  // The fifth step of the second frame ends at 0.02 + 0.1 seconds.
  EXPECT_EQ(counter.steps, 5);
  EXPECT_NEAR(counter.lastStepTime, 0.12, 1e-9);
  // Once the frame is over the clock is back on frame time, with a delta of 0.1 and not the step's
  // 0.02.
  EXPECT_FALSE(world.time().inPhysicsStep());
  EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.1f);
}

}  // namespace
