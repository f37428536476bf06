// The controllers that move rigid bodies: the trailing body and the force pushers.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "player/MoneyMovement.h"
#include "player/MoveScr.h"
#include "player/SynchMovement.h"

namespace zarq {
namespace {

// Drives each controller through whole world steps, since the moves happen in the frame update and
// no test calls it directly. A trailing body takes its target's height, sits 1.5 further along z
// and closes in on x by a fraction per step. The pushers turn pointer travel into a force while
// the pointer is held.
TEST(InputBodies, ATrailingBodyStartsFromTheCentreLineAndClosesInSideways) {
  World world;
  world.AddService<Physics>();
  SceneObject& target = world.CreateObject("Bundle");
  target.transform().SetPosition({5.0f, 1.0f, 2.0f});
  SceneObject& body = world.CreateObject("Trailing");
  body.transform().SetPosition({4.0f, 0.0f, 0.0f});
  body.AddComponent<RigidBody>().isKinematic = true;
  auto& synch = body.AddComponent<SynchMovement>();
  world.Step(0.02);  // first enabled after this frame's step
  // Given only after that step, so the next one is the first that can follow it.
  synch.lastCollisionTrans = Ref<SceneObject>(target);

  world.Step(0.02);
  EXPECT_NEAR(body.transform().position().x, 1.0f, 1e-4f);  // 0.2 of the way from x = 0
  EXPECT_FLOAT_EQ(body.transform().position().y, 1.0f);
  EXPECT_FLOAT_EQ(body.transform().position().z, 3.5f);
  // Closing a fifth of the gap per step leaves 4 · 0.8^100 of the last 4 units, far below the
  // tolerance.
  for (int i = 0; i < 100; ++i) world.Step(0.02);
  EXPECT_NEAR(body.transform().position().x, 5.0f, 1e-3f);
}

TEST(InputBodies, ATrailingObjectWithoutABodySaysSoAndStaysPut) {
  World world;
  world.AddService<Physics>();
  SceneObject& lone = world.CreateObject("Lone");
  // Its own target: a move like the one above would put z at 1.5, so 0 shows that none happened.
  lone.AddComponent<SynchMovement>().lastCollisionTrans = Ref<SceneObject>(lone);
  world.Step(0.02);
  world.Step(0.02);
  EXPECT_FLOAT_EQ(lone.transform().position().z, 0.0f);
  EXPECT_TRUE(world.log().Contains("Add the Rigibody Component to the GO"));
}

TEST(InputBodies, PushersSteerByThePointerWhileHeldAndGoStraightOnceReleased) {
  World world;
  world.AddService<Input>();
  world.AddService<Physics>();
  SceneObject& money = world.CreateObject("Money");
  auto& body = money.AddComponent<RigidBody>();
  body.useGravity = false;
  auto& pusher = money.AddComponent<MoneyMovement>();
  SceneObject& other = world.CreateObject("Other");
  other.AddComponent<RigidBody>().useGravity = false;
  auto& slow = other.AddComponent<MoveScr>();
  world.Step(0.02);

  Input& input = world.service<Input>();
  input.PointerDown({100.0f, 100.0f});
  world.Step(0.02);
  input.PointerMove({150.0f, 100.0f});  // "Mouse X" 5 this frame
  world.Step(0.02);
  // 50 pixels of travel give 5, so a pixel counts 0.1.
  EXPECT_FLOAT_EQ(pusher.force.x, 5.0f);
  EXPECT_FLOAT_EQ(slow.force.x, 5.0f);
  input.PointerUp({150.0f, 100.0f});
  world.Step(0.02);
  EXPECT_EQ(pusher.force, Vec3(0.0f, 0.0f, 1.0f));
  // 500 and 100 of speed: the same pushes, five times as strong.
  EXPECT_NEAR(body.velocity.z, 5.0f * other.GetComponent<RigidBody>()->velocity.z, 1e-4f);
  // The straight push has no x, so this speed is left over from the held frame.
  EXPECT_GT(body.velocity.x, 0.0f);
}

}  // namespace
}  // namespace zarq
