// The vector helpers whose faults would show in play: smoothing that overshoots, angles that
// take the long way round, remainders of the wrong sign, interpolated directions off the arc.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "tests/support/Maths.h"

namespace {

using zarq::kForward;
using zarq::kRight;
using zarq::kUp;
using zarq::Quat;
using zarq::Vec3;
using zarq::test::AngleGap;
using zarq::test::ExpectNear;

TEST(SmoothDamp, ConvergesWithoutPassingTheTarget) {
  struct Case {
    float from, to, velocity, smoothTime;
  };
  const std::vector<Case> cases = {
      {0, 10, 0, 0.3f},      // from rest
      {10, -5, 0, 0.1f},     // downward
      {0, 1, 50, 0.3f},      // moving fast toward the target
      {0, 1, -5, 0.3f},      // moving away first
      {3, 3.001f, 0, 1.0f},  // almost there
  };
  const float dt = 1.0f / 60.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " moving " << c.velocity);
    float value = c.from;
    float velocity = c.velocity;
    // Turns both directions into one check. Going from 10 to -5 side is -1, so a value of -6 gives
    // (-6 + 5) * -1 = 1 and counts as past the target.
    const float side = c.to > c.from ? 1.0f : -1.0f;
    // 300 frames are 5 s, five times the longest smoothing time in the table.
    for (int frame = 0; frame < 300; ++frame) {
      // The velocity is read and updated by the call, so the same variable has to be passed in
      // every frame.
      value = zarq::SmoothDamp(value, c.to, velocity, c.smoothTime, dt);
      ASSERT_LE((value - c.to) * side, 1e-6f) << "passed the target in frame " << frame;
    }
    // The tolerance grows with the distance: about 0.01 for a way of 10. The fixed part covers
    // rounding where the way is tiny.
    EXPECT_NEAR(value, c.to, 1e-3f * std::fabs(c.to - c.from) + 1e-5f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  }
}

TEST(SmoothDamp, NoTimeNoChange) {
  // A frame of zero length must return the value as it is and keep the velocity for the next one,
  // with no division by the time step.
  float velocity = 2.0f;
  EXPECT_EQ(zarq::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 2.0f);
}

TEST(SmoothDamp, VectorsConvergeOnEveryAxis) {
  Vec3 value{0, 5, -2};
  Vec3 velocity{0};
  // One axis falls while the other two rise, so each needs its own part of the velocity.
  for (int frame = 0; frame < 300; ++frame)
    value = zarq::SmoothDamp(value, {1, 2, 3}, velocity, 0.2f, 1.0f / 60.0f);
  ExpectNear(value, {1, 2, 3}, 1e-3f);
}

TEST(Angles, DeltaAndLerpTakeTheShortWayRound) {
  struct Delta {
    float from, to, delta;
  };
  // The difference is brought into half a turn either way: from -190 to 0 is 190, less a full turn
  // -170. From 720 to 10 is -710, plus two turns 10.
  for (const Delta& c : std::vector<Delta>{{10, 350, -20},
                                           {350, 10, 20},
                                           {-190, 0, -170},
                                           {720, 10, 10},
                                           {0, -90, -90},
                                           {45, 45 + 3 * 360, 0}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    EXPECT_NEAR(zarq::DeltaAngle(c.from, c.to), c.delta, 1e-3f);
  }
  // Half a turn is equally short both ways, so only its size is checked.
  EXPECT_NEAR(std::fabs(zarq::DeltaAngle(0, 180)), 180.0f, 1e-3f);

  struct LerpCase {
    float from, to, t, result;
  };
  // From 0 to 270 the short way is -90, so halfway is -45, the same angle as 315. The last two
  // rows go beyond 0 and 1, where t is clamped to the ends.
  for (const LerpCase& c : std::vector<LerpCase>{{350, 10, 0.5f, 0},
                                                 {10, 350, 0.5f, 0},
                                                 {0, 270, 0.5f, 315},
                                                 {170, -170, 0.25f, 175},
                                                 {350, 10, 2.0f, 10},
                                                 {350, 10, -1.0f, 350}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at " << c.t);
    // The same angle can be written as 0 or 360, so the gap between the angles is checked and not
    // the plain numbers.
    EXPECT_NEAR(AngleGap(zarq::LerpAngle(c.from, c.to, c.t), c.result), 0.0f, 1e-3f);
  }
}

TEST(Remainder, KeepsTheSignOfTheDividend) {
  struct Case {
    float dividend, divisor, remainder;
  };
  // The quotient is cut toward zero: -7 / 3 gives -2, which leaves -1. Rounding it down would give
  // -3 and a remainder of 2.
  for (const Case& c : std::vector<Case>{{7, 3, 1},
                                         {-7, 3, -1},
                                         {7, -3, 1},
                                         {-7, -3, -1},
                                         {5.5f, 2, 1.5f},
                                         {-0.5f, 360, -0.5f}}) {
    SCOPED_TRACE(testing::Message() << c.dividend << " % " << c.divisor);
    EXPECT_FLOAT_EQ(zarq::Remainder(c.dividend, c.divisor), c.remainder);
  }
}

TEST(SlerpOfVectors, FollowsTheArcAndInterpolatesTheLength) {
  struct Case {
    Vec3 from, to;
  };
  const std::vector<Case> cases = {
      {kRight, kForward},
      {2.0f * kRight, 4.0f * kForward},
      {{1, 2, 3}, {-3, 0.5f, 1}},
      {kUp, {0.01f, 1, 0}},
  };
  for (const Case& c : cases) {
    const float angle = std::acos(glm::dot(glm::normalize(c.from), glm::normalize(c.to)));
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
      SCOPED_TRACE(testing::Message() << "t " << t << " angle " << glm::degrees(angle));
      const Vec3 result = zarq::Slerp(c.from, c.to, t);
      // The length goes evenly from one to the other: from 2 to 4 it is 2.5 at t = 0.25, while the
      // direction turns a quarter of the angle.
      const float length = glm::length(c.from) + (glm::length(c.to) - glm::length(c.from)) * t;
      EXPECT_NEAR(glm::length(result), length, 1e-4f);
      const Vec3 direction = glm::normalize(result);
      // Rounding can push the dot product of two unit vectors just above 1, where acos gives NaN,
      // so it is capped.
      EXPECT_NEAR(std::acos(std::fmin(1.0f, glm::dot(direction, glm::normalize(c.from)))),
                  angle * t, 1e-3f);
      // The cross product stands upright on the plane of both vectors. A dot product of zero means
      // the result stays in that plane, so the angle checked above is measured along the arc and
      // not beside it.
      EXPECT_NEAR(glm::dot(direction, glm::normalize(glm::cross(c.from, c.to))), 0.0f, 1e-4f);
    }
  }
}

TEST(SlerpOfVectors, EdgeCases) {
  ExpectNear(zarq::Slerp(kRight, kForward, 3.0f), kForward);  // t is clamped
  ExpectNear(zarq::Slerp(kRight, kForward, -1.0f), kRight);
  // Parallel vectors span no plane to turn in, so only the length changes.
  ExpectNear(zarq::Slerp(kRight, 2.0f * kRight, 0.5f), 1.5f * kRight);
  // A zero vector has no direction to start from; the result takes that of the other one.
  ExpectNear(zarq::Slerp(Vec3(0.0f), kRight, 0.5f), 0.5f * kRight);
  // Opposite directions turn through some perpendicular instead of through zero.
  const Vec3 half = zarq::Slerp(kRight, -kRight, 0.5f);
  // A straight line between opposite vectors would pass through zero at the middle. The length has
  // to stay 1.
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(half, kRight), 0.0f, 1e-4f);
}

TEST(LookRotation, FacesTheDirectionWithAnUprightProperFrame) {
  // The last two look straight up and down, where the forward direction is parallel to the up axis
  // and leaves the sideways one open. They must still give a proper frame.
  for (Vec3 direction : std::vector<Vec3>{kRight, -kForward, {1, 1, 0}, {0.3f, -2, 5}, kUp, -kUp}) {
    SCOPED_TRACE(testing::Message() << direction.x << " " << direction.y << " " << direction.z);
    const Quat look = zarq::LookRotation(direction);
    const Vec3 forward = look * kForward, up = look * kUp, right = look * kRight;
    ExpectNear(forward, glm::normalize(direction));
    // A mirrored frame would also have right angles throughout, but its right side would come out
    // with the opposite sign.
    ExpectNear(right, glm::cross(up, forward));  // not mirrored
    EXPECT_NEAR(glm::dot(up, forward), 0.0f, 1e-4f);
    // Leaves out the two vertical directions, for which neither an upward tilt nor a level right
    // side is defined.
    if (std::fabs(direction.y) < glm::length(direction) * 0.99f) {
      EXPECT_GT(up.y, 0.0f);
      EXPECT_NEAR(right.y, 0.0f, 1e-4f);  // no roll
    }
  }
}

}  // namespace
