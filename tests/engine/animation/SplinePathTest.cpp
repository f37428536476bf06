// Paths measured by arc length in the world, and followers carried along them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "engine/animation/SplineFollower.h"
#include "engine/animation/SplinePath.h"
#include "engine/core/World.h"

namespace {

using zarq::SplineFollower;
using zarq::SplinePath;
using zarq::Vec2;
using zarq::Vec3;
using zarq::World;

// Checks paths by measuring them from outside, with chord sums, circle angles and known straight
// lengths, and then moves followers along them. A path turns t from 0 to 1 into a world-space
// point, with equal steps of t covering equal arc length. A follower keeps its place as such a t,
// moves it by speed and game time on each world step, and puts its object there. A trailer takes
// its place from the follower ahead instead. Tests build their own World, so no state passes
// between them.
constexpr float kPi = std::numbers::pi_v<float>;

// A quarter circle of radius 10 about the origin in the ground plane, from +x round to +z.
std::vector<Vec3> QuarterCircle() {
  std::vector<Vec3> points;
  // Both ends are included, which gives seven points 15 degrees apart.
  for (int i = 0; i <= 6; ++i) {
    const float angle = kPi / 2.0f * static_cast<float>(i) / 6.0f;
    points.emplace_back(10.0f * std::cos(angle), 0.0f, 10.0f * std::sin(angle));
  }
  return points;
}

// The returned reference is to a component living in the world, so it must not be used after that
// world is gone.
SplinePath& MakePath(World& world, std::vector<Vec3> points, const char* name = "Track") {
  auto& path = world.CreateObject(name).AddComponent<SplinePath>();
  path.points = std::move(points);
  return path;
}

// Leaves out y, so an offset straight up does not change the result.
float GroundRadius(Vec3 point) {
  return std::hypot(point.x, point.z);
}

TEST(SplinePath, EqualStepsOfTAreEqualDistancesHoweverThePointsAreSpaced) {
  World world;
  // Uneven spacing: a curve parameterised per segment would rush through the long segments.
  const SplinePath& path =
      MakePath(world, {{0, 0, 0}, {1, 0, 0}, {1, 0, 6}, {8, 0, 7}, {9, 0, 21}, {9.5f, 0, 21}});
  constexpr int kSteps = 200;
  // A single chord per step would cut across a bend and come out shorter than the arc. Eight keep
  // that error inside the 0.1 percent tolerance.
  constexpr int kChords = 8;  // the curve between two samples, measured round its corners
  const float step = path.length() / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    float travelled = 0.0f;
    for (int k = 0; k < kChords; ++k) {
      // Both ends come from whole-number counts over 1600, so one chord ends exactly where the
      // next begins. For step 3, chord 2, they are 26/1600 and 27/1600.
      const float from = static_cast<float>(i * kChords + k) / (kSteps * kChords);
      const float to = static_cast<float>(i * kChords + k + 1) / (kSteps * kChords);
      travelled += glm::length(path.Sample(to) - path.Sample(from));
    }
    EXPECT_NEAR(travelled, step, step * 0.001f) << "step " << i;
  }
  EXPECT_EQ(path.Sample(0.0f), Vec3(0, 0, 0));
  EXPECT_NEAR(glm::length(path.Sample(1.0f) - Vec3(9.5f, 0, 21)), 0.0f, 1e-4f);
}

TEST(SplinePath, StraightPointsGiveAStraightPathAtItsTrueLength) {
  World world;
  const SplinePath& path = MakePath(world, {{0, 0, 0}, {1, 0, 0}, {10, 0, 0}, {11, 0, 0}});
  EXPECT_NEAR(path.length(), 11.0f, 1e-3f);
  // The segments are 1, 9 and 1 long. Giving each a third of t would put t 0.1 at about x 0.3,
  // while arc length puts it at 1.1.
  for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) {
    EXPECT_NEAR(path.Sample(t).x, 11.0f * t, 2e-3f) << "t " << t;
    EXPECT_NEAR(glm::length(path.Tangent(t) - Vec3(1, 0, 0)), 0.0f, 1e-3f) << "t " << t;
  }
}

TEST(SplinePath, PassesThroughItsPointsAndStaysCloseToTheCircleTheyLieOn) {
  World world;
  const SplinePath& path = MakePath(world, QuarterCircle());
  EXPECT_NEAR(path.length(), 10.0f * kPi / 2.0f, 0.01f);
  for (const Vec3& point : path.points)
    EXPECT_NEAR(glm::length(path.Sample(path.ClosestT(point)) - point), 0.0f, 1e-3f);
  // The end segments, shaped by a mirrored point, bow in by up to half a percent.
  for (int i = 0; i <= 20; ++i) {
    const Vec3 point = path.Sample(static_cast<float>(i) / 20.0f);
    EXPECT_NEAR(GroundRadius(point), 10.0f, 0.06f) << "sample " << i;
  }
  // Halfway round, the direction of travel is along the circle.
  EXPECT_NEAR(glm::length(path.Tangent(0.5f) - glm::normalize(Vec3(-1, 0, 1))), 0.0f, 1e-3f);
}

TEST(SplinePath, AnswersInTheWorldThroughItsObjectAndNoticesChanges) {
  World world;
  SplinePath& path = MakePath(world, {{0, 0, 0}, {0, 0, 4}, {3, 0, 8}});
  // Measured while the object still has no transform, so these two values are in local space and
  // can be compared with the world-space answers below.
  const float localLength = path.length();
  const Vec3 localMiddle = path.Sample(0.5f);

  auto& transform = path.transform();
  transform.localPosition = {5, 1, -2};
  transform.SetEulerAngles({0, 90, 0});
  transform.localScale = Vec3(2.0f);
  // Moving and turning leave the length alone; only the scale of 2 changes it.
  EXPECT_NEAR(path.length(), 2.0f * localLength, 1e-3f);
  EXPECT_NEAR(glm::length(path.Sample(0.5f) - transform.TransformPoint(localMiddle)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(path.Sample(0.0f) - Vec3(5, 1, -2)), 0.0f, 1e-4f);

  path.points.push_back({3, 0, 12});
  // The tolerance is wide because the new point also reshapes the segment before it, so the path
  // does not grow by exactly 4 local units.
  EXPECT_NEAR(path.length(), 2.0f * (localLength + 4.0f), 0.5f);
  path.points = {{0, 0, 0}, {0, 0, 1}};
  EXPECT_NEAR(path.length(), 2.0f, 1e-4f);
  path.points[1] = {0, 0, 3};  // in place: the same count of points
  // 3 units at scale 2 make 6. A stored length that was refreshed only when the number of points
  // changed would still say 2 here.
  EXPECT_NEAR(path.length(), 6.0f, 1e-4f);
}

TEST(SplinePath, PoseAtGivesSampleAndRotationBitForBit) {
  struct PoseCase {
    const char* name;
    std::vector<Vec3> points;
  };
  const std::vector<PoseCase> cases = {
      {"no points", {}},
      {"one point", {{1, 2, 3}}},
      {"a quarter circle", QuarterCircle()},
      {"a kinked line", {{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {3, 1, 8}}},
  };
  for (const PoseCase& c : cases) {
    World world;
    SplinePath& path = MakePath(world, c.points);
    path.transform().localPosition = {5, 1, -2};
    path.transform().SetEulerAngles({10, 30, 5});
    // Values below 0 and above 1 are included, so both ways of asking must also treat out-of-range
    // input alike.
    for (float t : {-0.5f, 0.0f, 0.3f, 0.5f, 0.999f, 1.0f, 2.0f}) {
      const SplinePath::Pose pose = path.PoseAt(t);
      const Vec3 point = path.Sample(t);
      const zarq::Quat rotation = path.Rotation(t);
      // Comparing bytes is stricter than ==: it tells 0 from -0, and it would accept a NaN only if
      // both sides held the same one.
      EXPECT_EQ(std::memcmp(&pose.point, &point, sizeof point), 0) << c.name << " at " << t;
      EXPECT_EQ(std::memcmp(&pose.rotation, &rotation, sizeof rotation), 0)
          << c.name << " at " << t;
    }
  }
}

TEST(SplinePath, ClosestTFindsThePointNearestAnOffsetOne) {
  World world;
  const SplinePath& path = MakePath(world, QuarterCircle());
  for (float t : {0.0f, 0.2f, 0.37f, 0.8f, 1.0f}) {
    // Right points out of this circle, so the probe lies at radius 13, and the path point nearest
    // to it is the one it was pushed away from.
    const Vec3 outside = path.Sample(t) + 3.0f * path.Right(t);
    EXPECT_NEAR(path.ClosestT(outside), t, 1e-3f) << "t " << t;
  }
}

struct DegenerateCase {
  const char* name;
  std::vector<Vec3> points;
  float length;
  // In world space, with the object moved 7 along x: the point (1, 2, 3) becomes (8, 2, 3), and a
  // path with no points answers with the object's own position.
  Vec3 start;
};

TEST(SplinePath, FewOrRepeatedPointsGiveFiniteAnswers) {
  const std::vector<DegenerateCase> cases = {
      {"no points", {}, 0.0f, {7, 0, 0}},
      {"one point", {{1, 2, 3}}, 0.0f, {8, 2, 3}},
      {"one point twice", {{1, 2, 3}, {1, 2, 3}}, 0.0f, {8, 2, 3}},
      {"repeated ends", {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 5}}, 5.0f, {7, 0, 0}},
  };
  for (const DegenerateCase& c : cases) {
    World world;
    SplinePath& path = MakePath(world, c.points);
    path.transform().localPosition = {7, 0, 0};
    EXPECT_NEAR(path.length(), c.length, 1e-4f) << c.name;
    EXPECT_EQ(path.Sample(0.0f), c.start) << c.name;
    for (float t : {0.0f, 0.5f, 1.0f}) {
      const Vec3 point = path.Sample(t);
      const Vec3 tangent = path.Tangent(t);
      // One NaN or infinite coordinate makes the whole sum non-finite, so a single check covers
      // all three.
      EXPECT_TRUE(std::isfinite(point.x + point.y + point.z)) << c.name << " at " << t;
      // Even where the points give no direction, the tangent has unit length, so callers can use
      // it without testing for zero.
      EXPECT_NEAR(glm::length(tangent), 1.0f, 1e-4f) << c.name << " at " << t;
    }
    EXPECT_TRUE(std::isfinite(path.ClosestT({1, 1, 1}))) << c.name;
  }
}

struct RateCase {
  int framesPerSecond;
  float timeScale;
};

TEST(SplineFollower, TravelsItsSpeedInWorldUnitsPerGameSecondAtAnyFrameRate) {
  for (const RateCase c : {RateCase{30, 1.0f}, RateCase{60, 1.0f}, RateCase{60, 0.5f},
                           RateCase{144, 1.0f}, RateCase{60, 0.0f}}) {
    World world;
    SplinePath& path = MakePath(world, QuarterCircle());
    auto& follower = world.CreateObject("Runner").AddComponent<SplineFollower>();
    follower.spline = &path;
    follower.followSpeed = 4.0f;
    world.time().SetTimeScale(c.timeScale);
    // Two real seconds at any rate. At speed 4 that is 8 units at scale 1, 4 at scale 0.5 and none
    // at scale 0, all short of the path's 15.7, so the end plays no part.
    for (int i = 0; i < 2 * c.framesPerSecond; ++i) world.Step(1.0 / c.framesPerSecond);

    const std::string name =
        std::to_string(c.framesPerSecond) + " fps at scale " + std::to_string(c.timeScale);
    const float expected = 8.0f * c.timeScale;
    EXPECT_NEAR(follower.distance(), expected, 1e-3f) << name;
    // Measured independently: how far round the circle the object actually is.
    const Vec3 at = follower.transform().position();
    // On a circle of radius 10 the arc travelled is ten times the angle, which checks the object's
    // real place and not just the follower's own count.
    EXPECT_NEAR(10.0f * std::atan2(at.z, at.x), expected, 0.02f) << name;
    EXPECT_FALSE(follower.reachedEnd) << name;
  }
}

TEST(SplineFollower, StopsAtTheEndItRunsIntoAndSaysSo) {
  World world;
  SplinePath& path = MakePath(world, {{0, 0, 0}, {0, 0, 10}});
  auto& follower = world.CreateObject("Runner").AddComponent<SplineFollower>();
  follower.spline = &path;
  follower.followSpeed = 8.0f;
  follower.startPosition = 0.5f;
  // Starts at 5 of 10 units and gains 8 * 0.25 = 2 a step, so two steps reach 9. The third would
  // reach 11 and is held at 10.
  world.Step(0.25);
  world.Step(0.25);
  EXPECT_NEAR(follower.distance(), 9.0f, 1e-4f);
  EXPECT_FALSE(follower.reachedEnd);
  world.Step(0.25);
  EXPECT_EQ(follower.position, 1.0f);
  EXPECT_TRUE(follower.reachedEnd);
  EXPECT_NEAR(follower.transform().position().z, 10.0f, 1e-4f);
  world.Step(0.25);
  EXPECT_EQ(follower.position, 1.0f);
  EXPECT_TRUE(follower.reachedEnd);

  follower.followSpeed = -4.0f;  // turning back leaves the end
  world.Step(0.25);
  EXPECT_NEAR(follower.distance(), 9.0f, 1e-4f);
  EXPECT_FALSE(follower.reachedEnd);
  // One unit back a step from 9, so the start is reached with a step to spare. reachedEnd covers
  // this end too when the follower runs backwards.
  for (int i = 0; i < 10; ++i) world.Step(0.25);
  EXPECT_EQ(follower.position, 0.0f);
  EXPECT_TRUE(follower.reachedEnd);
}

TEST(SplineFollower, WithFollowOffLeavesItsObjectAlone) {
  World world;
  SplinePath& path = MakePath(world, {{0, 0, 0}, {0, 0, 10}});
  auto& follower = world.CreateObject("Runner").AddComponent<SplineFollower>();
  follower.spline = &path;
  follower.follow = false;
  follower.followSpeed = 5.0f;
  follower.transform().localPosition = {3, 3, 3};
  world.Step(0.25);
  EXPECT_EQ(follower.position, 0.0f);
  EXPECT_EQ(follower.transform().position(), Vec3(3, 3, 3));
  // Following picks up from position 0, so one step gives 5 * 0.25 = 1.25 and the object leaves
  // (3, 3, 3) for the path.
  follower.follow = true;
  world.Step(0.25);
  EXPECT_NEAR(follower.transform().position().z, 1.25f, 1e-4f);
}

TEST(SplineFollower, OffsetsSidewaysAndUpInThePathsFrameOnACurve) {
  World world;
  SplinePath& path = MakePath(world, QuarterCircle());
  auto& follower = world.CreateObject("Runner").AddComponent<SplineFollower>();
  follower.spline = &path;
  // With no speed the follower stays at its start position, so only the offset moves the object
  // off the path: 2 to the right makes the radius 12, and 1 up makes y 1.
  follower.followSpeed = 0.0f;
  follower.startPosition = 0.5f;
  follower.motionOffset = Vec2(2.0f, 1.0f);
  world.Step(1.0 / 60);

  // Halfway round, travelling toward +z, "right" points away from the centre.
  const Vec3 at = follower.transform().position();
  EXPECT_NEAR(GroundRadius(at), 12.0f, 0.01f);
  EXPECT_NEAR(std::atan2(at.z, at.x), kPi / 4.0f, 1e-3f);
  EXPECT_NEAR(at.y, 1.0f, 1e-4f);
  EXPECT_NEAR(glm::length(follower.transform().forward() - path.Tangent(0.5f)), 0.0f, 1e-4f);

  // Further round the same offset is still outward, so the frame turns with the path.
  follower.position = 0.75f;
  // Place puts the object at the current position at once, without a world step.
  follower.Place();
  const Vec3 late = follower.transform().position();
  EXPECT_NEAR(GroundRadius(late), 12.0f, 0.01f);
  EXPECT_NEAR(std::atan2(late.z, late.x), 0.75f * kPi / 2.0f, 1e-3f);

  // A path tilted on its side carries its "up" with it.
  path.transform().SetEulerAngles({0, 0, 90});
  follower.motionOffset = Vec2(0.0f, 1.0f);
  follower.Place();
  const Vec3 tilted = follower.transform().position() - path.Sample(0.75f);
  EXPECT_NEAR(glm::length(tilted - path.transform().up()), 0.0f, 1e-3f);
}

TEST(SplineFollower, TrainKeepsItsDistancesBehindTheHeadInAnyCreationOrder) {
  World world;
  SplinePath& path = MakePath(world, QuarterCircle());
  // The trailers come first, so their per-frame hooks run before the head's.
  auto& last = world.CreateObject("Last").AddComponent<SplineFollower>();
  auto& middle = world.CreateObject("Middle").AddComponent<SplineFollower>();
  auto& head = world.CreateObject("Head").AddComponent<SplineFollower>();
  head.spline = &path;
  head.followSpeed = 3.0f;
  middle.followTarget = &head;
  middle.followDistance = 2.0f;
  last.followTarget = &middle;
  last.followDistance = 1.5f;
  last.followSpeed = 100.0f;  // a trailer's own speed does not count

  world.Step(0.25);  // the head is 0.75 along: the trailers wait at the start
  EXPECT_NEAR(head.distance(), 0.75f, 1e-4f);
  // 2 behind 0.75 would be -1.25, before the path begins, so the distance is held at zero.
  EXPECT_EQ(middle.distance(), 0.0f);
  EXPECT_EQ(last.distance(), 0.0f);

  // A second of running in before the gaps are checked. The head is then at 3.75, the middle at
  // 1.75 and the last at 0.25, so both trailers have left the start.
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
  for (int i = 0; i < 60; ++i) {
    world.Step(1.0 / 60);
    ASSERT_NEAR(head.distance() - middle.distance(), 2.0f, 1e-3f) << "frame " << i;
    ASSERT_NEAR(middle.distance() - last.distance(), 1.5f, 1e-3f) << "frame " << i;
  }
  // The last one was given no spline of its own; it gets the path by way of the middle one from
  // the head.
  EXPECT_EQ(last.path(), &path);
  EXPECT_NEAR(GroundRadius(last.transform().position()), 10.0f, 0.01f);

  // The head at the end: the train closes up behind it and stops.
  for (int i = 0; i < 20; ++i) world.Step(0.25);
  EXPECT_TRUE(head.reachedEnd);
  EXPECT_NEAR(path.length() - middle.distance(), 2.0f, 1e-3f);
  EXPECT_FALSE(middle.reachedEnd);
}

TEST(SplineFollower, ARingOfFollowersTrailingEachOtherIsNoHang) {
  World world;
  SplinePath& path = MakePath(world, QuarterCircle());
  auto& a = world.CreateObject("A").AddComponent<SplineFollower>();
  auto& b = world.CreateObject("B").AddComponent<SplineFollower>();
  a.spline = &path;
  a.followTarget = &b;
  b.followTarget = &a;
  // The follow targets form a closed loop, so returning from this step at all is part of the
  // check. Only the follower with its own spline ends up with a path.
  world.Step(1.0 / 60);
  EXPECT_EQ(a.path(), &path);
  EXPECT_EQ(b.path(), nullptr);
}

}  // namespace

namespace {

TEST(SplinePath, SegmentsPastTheIntRangeOfSamplesStillMeasure) {
  // 1.07e8 units once made more samples than an int holds, before they were capped.
  for (float far : {2e8f, 3e38f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(far);
    World world;
    const SplinePath& path = MakePath(world, {{0, 0, 0}, {far, 0, 0}});
    // The result is not used; the call is there to run the search on lengths this large. 3e38
    // still fits in a float, but its square does not.
    path.ClosestT(Vec3(1, 0, 0));
    if (far > 1e9f) continue;  // past sense, but measured without undefined behaviour
    // The tolerance is relative because neighbouring floats near 2e8 are already 16 apart.
    EXPECT_NEAR(path.length(), far, far * 1e-3f);
    EXPECT_EQ(path.Sample(0.0f), Vec3(0, 0, 0));
  }
}

}  // namespace
