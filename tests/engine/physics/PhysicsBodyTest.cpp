// Rigid bodies over physics steps: gravity, forces, drag, kinematic moves, constraints, spin,
// and the one solid response there is (a moving body stops on what it falls into).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Frames.h"

namespace {

using zarq::BoxCollider;
using zarq::ForceMode;
using zarq::Freeze;
using zarq::Physics;
using zarq::RigidBody;
using zarq::SceneObject;
using zarq::Vec3;
using zarq::World;

constexpr double kStep = 0.02;
constexpr float kG = 9.81f;

class PhysicsBodyTest : public ::testing::Test {
 protected:
  PhysicsBodyTest() { world.AddService<Physics>(); }

  RigidBody& Body(Vec3 at) {
    SceneObject& object = world.CreateObject("Body");
    object.transform().localPosition = at;
    return object.AddComponent<RigidBody>();
  }
  void Steps(int count) { zarq::test::RunFrames(world, count, kStep); }

  World world;
};

TEST_F(PhysicsBodyTest, FallsByTheStepsOfGravity) {
  RigidBody& body = Body(Vec3(1.0f, 10.0f, 2.0f));
  Steps(50);
  const float dt = static_cast<float>(kStep);
  EXPECT_NEAR(body.transform().position().y, 10.0f - kG * dt * dt * 50 * 51 / 2, 1e-3f);
  EXPECT_NEAR(body.velocity.y, -kG * 50 * dt, 1e-4f);
  EXPECT_FLOAT_EQ(body.transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(body.transform().position().z, 2.0f);
}

TEST_F(PhysicsBodyTest, StillWithoutGravityKinematicOrDisabled) {
  RigidBody& floating = Body(Vec3(0.0f, 5.0f, 0.0f));
  floating.useGravity = false;
  RigidBody& kinematic = Body(Vec3(0.0f, 5.0f, 0.0f));
  kinematic.isKinematic = true;
  kinematic.velocity = Vec3(3.0f, 0.0f, 0.0f);  // plain state for a kinematic body
  RigidBody& disabled = Body(Vec3(0.0f, 5.0f, 0.0f));
  disabled.SetEnabled(false);
  Steps(10);
  for (RigidBody* body : {&floating, &kinematic, &disabled})
    EXPECT_EQ(body->transform().position(), Vec3(0.0f, 5.0f, 0.0f));
}

TEST_F(PhysicsBodyTest, DragTakesItsShareOfTheVelocityEachStep) {
  RigidBody& body = Body(Vec3(0.0f));
  body.useGravity = false;
  body.drag = 5.0f;
  body.velocity = Vec3(10.0f, 0.0f, 0.0f);
  Steps(2);
  EXPECT_NEAR(body.velocity.x, 10.0f * 0.9f * 0.9f, 1e-4f);
  EXPECT_NEAR(body.transform().position().x, (9.0f + 8.1f) * 0.02f, 1e-4f);
}

struct ForceCase {
  ForceMode mode;
  float velocityAtOnce;     // right after AddForce
  float velocityAfterStep;  // after one step, and still after a second
};

class PhysicsForceModes : public PhysicsBodyTest,
                          public ::testing::WithParamInterface<ForceCase> {};

// A force of 10 on a body of mass 2, over a step of 0.02 s.
TEST_P(PhysicsForceModes, ChangeVelocityByTheirRule) {
  const ForceCase c = GetParam();
  RigidBody& body = Body(Vec3(0.0f));
  body.useGravity = false;
  body.mass = 2.0f;
  body.AddForce(Vec3(10.0f, 0.0f, 0.0f), c.mode);
  EXPECT_FLOAT_EQ(body.velocity.x, c.velocityAtOnce);
  Steps(1);
  EXPECT_FLOAT_EQ(body.velocity.x, c.velocityAfterStep);
  EXPECT_NEAR(body.transform().position().x, c.velocityAfterStep * 0.02f, 1e-6f);
  Steps(1);
  EXPECT_FLOAT_EQ(body.velocity.x, c.velocityAfterStep);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.0f, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.0f, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f, 10.0f}));

TEST_F(PhysicsBodyTest, KinematicBodyIgnoresForces) {
  RigidBody& body = Body(Vec3(0.0f));
  body.isKinematic = true;
  body.AddForce(Vec3(1.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  body.AddForce(Vec3(1.0f, 0.0f, 0.0f));
  body.isKinematic = false;
  body.useGravity = false;
  Steps(1);
  EXPECT_EQ(body.velocity, Vec3(0.0f));
}

// Moves wait for the next step, which the physics-step hooks come just before.
TEST_F(PhysicsBodyTest, MovesTakeEffectAtTheNextStep) {
  RigidBody& body = Body(Vec3(0.0f));
  body.isKinematic = true;
  body.MovePosition(Vec3(1.0f, 2.0f, 3.0f));
  body.MoveRotation(zarq::FromEuler(Vec3(0.0f, 90.0f, 0.0f)));
  EXPECT_EQ(body.transform().position(), Vec3(0.0f));
  world.Step(0.01);  // no physics step in this frame
  EXPECT_EQ(body.transform().position(), Vec3(0.0f));
  world.Step(0.01);
  EXPECT_EQ(body.transform().position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_NEAR(body.transform().eulerAngles().y, 90.0f, 1e-3f);
  body.transform().localPosition = Vec3(7.0f);  // once applied, a move is done
  Steps(3);
  EXPECT_EQ(body.transform().position(), Vec3(7.0f));
}

TEST_F(PhysicsBodyTest, MoveUnderARotatedParentLandsInWorldSpace) {
  SceneObject& parent = world.CreateObject("Parent");
  parent.transform().localPosition = Vec3(5.0f, 0.0f, 0.0f);
  parent.transform().SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
  parent.transform().localScale = Vec3(2.0f);
  SceneObject& child = world.CreateObject("Child", &parent);
  RigidBody& body = child.AddComponent<RigidBody>();
  body.isKinematic = true;
  body.MovePosition(Vec3(1.0f, 2.0f, 3.0f));
  Steps(1);
  const Vec3 at = child.transform().position();
  EXPECT_NEAR(at.x, 1.0f, 1e-5f);
  EXPECT_NEAR(at.y, 2.0f, 1e-5f);
  EXPECT_NEAR(at.z, 3.0f, 1e-5f);
}

TEST_F(PhysicsBodyTest, ConstraintsStopMotionAlongFrozenAxes) {
  RigidBody& body = Body(Vec3(0.0f, 10.0f, 0.0f));
  body.constraints = Freeze::PositionY | Freeze::PositionZ | Freeze::RotationX;
  body.velocity = Vec3(1.0f, 1.0f, 1.0f);
  body.angularVelocity = Vec3(90.0f, 90.0f, 0.0f);
  body.angularDrag = 0.0f;
  Steps(50);
  const Vec3 at = body.transform().position();
  EXPECT_NEAR(at.x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(at.y, 10.0f);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  EXPECT_EQ(body.velocity, Vec3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(body.angularVelocity, Vec3(0.0f, 90.0f, 0.0f));
  const Vec3 euler = body.transform().eulerAngles();
  EXPECT_NEAR(euler.y, 90.0f, 1e-2f);  // degrees per second, for one second
  EXPECT_NEAR(std::remainder(euler.x, 360.0f), 0.0f, 1e-3f);
}

// A body falls onto a solid floor and rests on it; through a trigger it falls on.
TEST_F(PhysicsBodyTest, FallingBodyStopsOnASolidFloor) {
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger floor" : "solid floor");
    World here;
    here.AddService<Physics>();
    SceneObject& floor = here.CreateObject("Floor");
    auto& floorBox = floor.AddComponent<BoxCollider>();
    floorBox.size = Vec3(20.0f, 1.0f, 20.0f);  // top at y = 0.5
    floorBox.isTrigger = trigger;
    SceneObject& crate = here.CreateObject("Crate");
    crate.transform().localPosition = Vec3(0.0f, 3.0f, 0.0f);
    crate.AddComponent<BoxCollider>();
    RigidBody& body = crate.AddComponent<RigidBody>();
    for (int i = 0; i < 100; ++i) here.Step(kStep);
    if (trigger) {
      EXPECT_LT(crate.transform().position().y, -5.0f);
    } else {
      // Each step it sinks by one step's fall and is lifted back, losing that speed.
      EXPECT_NEAR(crate.transform().position().y, 1.0f, 1e-3f);
      EXPECT_NEAR(body.velocity.y, 0.0f, 1e-4f);
    }
  }
}

// Two floors side by side under one body lift it once, not twice; a ball rolls off neither.
TEST_F(PhysicsBodyTest, RestsOnTwoFloorsAtOnceAndOnAFloorUnderASphere) {
  for (float x : {-0.5f, 0.5f}) {
    SceneObject& floor = world.CreateObject("Floor");
    floor.transform().localPosition = Vec3(x, 0.0f, 0.0f);
    floor.AddComponent<BoxCollider>();
  }
  RigidBody& crate = Body(Vec3(0.0f, 2.0f, 0.0f));
  crate.object().AddComponent<BoxCollider>();
  RigidBody& ball = Body(Vec3(5.0f, 2.0f, 0.0f));
  ball.object().AddComponent<zarq::SphereCollider>().radius = 0.25f;
  SceneObject& slab = world.CreateObject("Slab");
  slab.transform().localPosition = Vec3(5.0f, 0.0f, 0.0f);
  slab.transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
  slab.AddComponent<BoxCollider>();
  Steps(100);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, 0.75f, 1e-3f);
  EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-4f);
}

// Two moving bodies that overlap are pushed apart half each, along the shortest way out.
TEST_F(PhysicsBodyTest, TwoMovingBodiesShareThePush) {
  RigidBody& left = Body(Vec3(0.0f));
  RigidBody& right = Body(Vec3(0.8f, 0.0f, 0.0f));
  for (RigidBody* body : {&left, &right}) {
    body->useGravity = false;
    body->object().AddComponent<BoxCollider>();
  }
  right.velocity = Vec3(-1.0f, 0.0f, 0.0f);
  Steps(1);  // the right one moves to 0.78 first: 0.22 deep
  EXPECT_NEAR(left.transform().position().x, -0.11f, 1e-5f);
  EXPECT_NEAR(right.transform().position().x, 0.89f, 1e-5f);
  EXPECT_EQ(right.velocity, Vec3(0.0f));  // it was moving into the other
  EXPECT_EQ(left.velocity, Vec3(0.0f));
}

}  // namespace
