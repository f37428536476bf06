// Paths over a walkable area: round a corner of an L, partial toward a point off the area or
// cut off from it, none without ground; an agent walks a path at its speed and stops short.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/WalkableArea.h"
#include "tests/support/Frames.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  NavigationTest() {
    SceneObject& ground = world.CreateObject("Ground");
    ground.transform().localPosition = Vec3(0.0f, 0.5f, 0.0f);
    area = &ground.AddComponent<WalkableArea>();
    // An L: a corridor along z, then one along x; and an island apart from it.
    area->rectangles = {{{0.0f, 5.0f}, {2.0f, 10.0f}}, {{5.0f, 9.0f}, {10.0f, 2.0f}}};
    area->polygons = {{{{20.0f, 0.0f}, {22.0f, 0.0f}, {21.0f, 2.0f}}}};
  }
  // Every sampled point of the path lies on the area.
  void ExpectOnArea(const NavPath& path) const {
    for (std::size_t i = 1; i < path.corners.size(); ++i)
      for (int s = 0; s <= 20; ++s) {
        const Vec3 at = Lerp(path.corners[i - 1], path.corners[i], static_cast<float>(s) / 20);
        EXPECT_TRUE(area->Contains(at)) << at.x << ", " << at.z;
      }
  }

  World world;
  WalkableArea* area = nullptr;
};

TEST_F(NavigationTest, APathTurnsTheCornerAndEndsOnTheGoal) {
  NavPath path;
  ASSERT_TRUE(area->CalculatePath({0.0f, 0.0f, 0.5f}, {9.0f, 0.0f, 9.0f}, path));
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u);  // not straight through the wall
  test::ExpectNear(path.corners.front(), {0.0f, 0.5f, 0.5f});
  test::ExpectNear(path.corners.back(), {9.0f, 0.5f, 9.0f});
  ExpectOnArea(path);
}

TEST_F(NavigationTest, AGoalOffTheAreaOrCutOffFromItGivesAPartialPath) {
  struct Case {
    const char* name;
    Vec3 goal;
  };
  for (const Case& c :
       {Case{"off the area", {6.0f, 0.0f, 3.0f}}, Case{"on the island", {21.0f, 0.0f, 0.5f}}}) {
    NavPath path;
    ASSERT_TRUE(area->CalculatePath({0.0f, 0.0f, 1.0f}, c.goal, path)) << c.name;
    EXPECT_EQ(path.status, NavPathStatus::Partial) << c.name;
    EXPECT_TRUE(area->Contains(path.corners.back())) << c.name;
    ExpectOnArea(path);
  }
  area->rectangles.clear();
  area->polygons.clear();
  area->transform().localPosition.x += 1.0f;  // a moved area is laid out again
  NavPath none;
  EXPECT_FALSE(area->CalculatePath({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 5.0f}, none));
  EXPECT_EQ(none.status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedAndStopsShortOfTheEnd) {
  SceneObject& walker = world.CreateObject("Walker");
  walker.transform().localPosition = Vec3(0.0f, 0.0f, 1.0f);
  NavAgent& agent = walker.AddComponent<NavAgent>();
  agent.speed = 2.0f;
  agent.stoppingDistance = 1.0f;
  world.Step(1.0 / 60.0);
  ASSERT_TRUE(agent.SetDestination({0.0f, 0.0f, 9.0f}));
  EXPECT_EQ(agent.area.get(), area);  // found in the scene
  test::RunSeconds(world, 1.0);
  EXPECT_NEAR(walker.transform().position().z, 3.0f, 0.05f);
  EXPECT_EQ(walker.transform().position().y, 0.0f);  // its own height
  test::RunSeconds(world, 5.0);
  EXPECT_NEAR(walker.transform().position().z, 8.0f, 1e-3f);
  EXPECT_FALSE(agent.hasPath);
  // Disabled, it neither takes a path nor walks one.
  agent.SetDestination({0.0f, 0.0f, 1.0f});
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({0.0f, 0.0f, 1.0f}));
  test::RunSeconds(world, 1.0);
  EXPECT_NEAR(walker.transform().position().z, 8.0f, 1e-3f);
}

}  // namespace
}  // namespace zarq
