// The active ragdoll: muscles held on their animated targets while pinned or kinematic, let go
// to fall when unpinned or killed (over the kill's duration), pinned again over the blend time
// when getting up, held still when frozen; and a force away from a body's centre turns it.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PuppetBehaviour.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/Frames.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

constexpr double kStep = 0.02;

// Two muscles, each pairing a bone as the animated target with a separate body. Bones start at (0,
// 2, 0) and (1, 2, 0), while the bodies are left at their default place and reach the bones only
// through the puppet. No colliders are added, so a released body falls without landing on
// anything.
class RagdollPuppetTest : public ::testing::Test {
 protected:
  RagdollPuppetTest() {
    world.AddService<Physics>();
    SceneObject& rig = world.CreateObject("Rig");
    puppet = &rig.AddComponent<RagdollPuppet>();
    behaviour = &rig.AddComponent<PuppetBehaviour>();
    for (int i = 0; i < 2; ++i) {
      SceneObject& bone = world.CreateObject("Bone");
      bone.transform().localPosition = Vec3(static_cast<float>(i), 2.0f, 0.0f);
      SceneObject& muscle = world.CreateObject("Muscle");
      RigidBody& body = muscle.AddComponent<RigidBody>();
      puppet->muscles.push_back({"m", Ref<SceneObject>(bone), Ref<RigidBody>(body)});
    }
  }
  void Steps(int count) { test::RunFrames(world, count, kStep); }
  SceneObject& Target(int i) { return *puppet->muscle(i)->target; }
  RigidBody& Body(int i) { return *puppet->muscle(i)->rigidbody; }

  World world;
  RagdollPuppet* puppet = nullptr;
  PuppetBehaviour* behaviour = nullptr;
};

TEST_F(RagdollPuppetTest, PinnedMusclesFollowTheirTargetsAndKinematicOnesAreHeldThere) {
  // The kinematic pass starts with the target already where the active pass left it, so it checks
  // that the body stays there, and that body 0 has changed over to kinematic.
  for (PuppetMode mode : {PuppetMode::Active, PuppetMode::Kinematic}) {
    puppet->mode = mode;
    Steps(1);
    Target(1).transform().localPosition = Vec3(3.0f, 1.0f, 0.5f);
    Steps(3);
    test::ExpectNear(Body(1).transform().position(), Vec3(3.0f, 1.0f, 0.5f));
    EXPECT_EQ(Body(0).isKinematic, mode == PuppetMode::Kinematic);
  }
  // Two muscles make 0 and 1 the valid indices; one past the end gives null, which Target and Body
  // would dereference.
  EXPECT_EQ(puppet->muscle(2), nullptr);
}

TEST_F(RagdollPuppetTest, UnpinnedMusclesFallAndGettingUpPinsThemAgainOverTheBlendTime) {
  Steps(2);
  behaviour->Unpin();
  Steps(10);
  // Bones start at y = 2, so this asks for a drop of just over a centimetre in 0.2 s and does not
  // depend on the exact fall.
  EXPECT_LT(Body(0).transform().position().y, 1.99f);
  // The bones follow the ragdoll down.
  test::ExpectNear(Target(0).transform().position(), Body(0).transform().position());
  puppet->blendTime = 0.2f;
  behaviour->GetUp();
  // Five steps are 0.1 s, half of the 0.2 s blend, so the state is still GetUp with some pin
  // weight back. Ten more make 0.3 s, past the end of the blend.
  Steps(5);
  EXPECT_EQ(behaviour->state, PuppetBehaviourState::GetUp);
  EXPECT_GT(puppet->pinned(), 0.0f);
  Steps(10);
  EXPECT_EQ(behaviour->state, PuppetBehaviourState::Puppet);
  Steps(2);
  test::ExpectNear(Body(0).transform().position(), Target(0).transform().position());
}

TEST_F(RagdollPuppetTest, AKilledPuppetGoesLimpOverItsKillDurationAndAFrozenOneHoldsStill) {
  puppet->killDuration = 0.2f;
  Steps(1);
  puppet->Kill();
  Steps(5);
  EXPECT_GT(puppet->pinned(), 0.0f);  // half limp
  // Eleven steps in all, one more than the ten that fill 0.2 s, so rounding in the summed step
  // times cannot leave a trace of pin weight.
  Steps(6);
  EXPECT_EQ(puppet->pinned(), 0.0f);
  EXPECT_EQ(puppet->muscleWeight, 0.0f);
  Steps(10);
  const Vec3 fallen = Body(0).transform().position();
  EXPECT_LT(fallen.y, 1.9f);
  puppet->Freeze();
  // Another 0.2 s, in which a body still falling would move visibly away from the stored position.
  Steps(10);
  test::ExpectNear(Body(0).transform().position(), fallen);
  EXPECT_TRUE(Body(0).isKinematic);
}

TEST(RigidBodyForceAtPosition, AForceAwayFromTheCentreTurnsTheBodyAndOneAtItDoesNot) {
  World world;
  world.AddService<Physics>();
  RigidBody& body = world.CreateObject("Body").AddComponent<RigidBody>();
  body.useGravity = false;
  // The body sits at the origin, so this force passes through its centre and has no lever arm. The
  // angular velocity is read before any step runs, so the turn must be applied by the call itself.
  body.AddForceAtPosition({0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(body.angularVelocity, Vec3(0.0f));
  // The torque is the cross product of arm and force: (1, 0, 0) x (0, 0, 10) = (0, -10, 0), which
  // is why y goes negative and x stays at zero.
  body.AddForceAtPosition({0.0f, 0.0f, 10.0f}, {1.0f, 0.0f, 0.0f});
  EXPECT_LT(body.angularVelocity.y, 0.0f);  // pushed forward at its right: it turns left
  EXPECT_EQ(body.angularVelocity.x, 0.0f);
  test::RunFrames(world, 1, kStep);
  // Both pushes count in full towards linear motion wherever they are applied: 20 over 0.02 s
  // gives 0.4 for a mass of one.
  EXPECT_NEAR(body.velocity.z, 2.0f * 10.0f * 0.02f, 1e-4f);
}

}  // namespace
}  // namespace zarq
