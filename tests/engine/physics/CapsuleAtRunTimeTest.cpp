// A capsule's centre and height changed while the game runs take effect at the next physics
// step: a zombie crouching over its victim no longer reaches what its head touched.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

TEST(CapsuleAtRunTime, ANewCentreAndHeightTakeEffectAtTheNextStep) {
  World world;
  Physics& physics = world.AddService<Physics>();
  CapsuleCollider& capsule = world.CreateObject("Zombie").AddComponent<CapsuleCollider>();
  capsule.isTrigger = true;
  capsule.center = Vec3(0.0f, 1.0f, 0.0f);
  capsule.radius = 0.35f;
  capsule.height = 2.0f;
  SceneObject& head = world.CreateObject("AtHeadHeight");
  head.transform().localPosition = Vec3(0.0f, 1.8f, 0.0f);
  head.AddComponent<BoxCollider>().size = Vec3(0.2f);
  test::RunFrames(world, 1, 0.02);
  EXPECT_EQ(physics.triggerPairCount(), 1u);
  capsule.center = Vec3(0.0f, 0.5f, 0.0f);
  capsule.height = 1.0f;
  test::RunFrames(world, 1, 0.02);
  EXPECT_EQ(physics.triggerPairCount(), 0u);
}

}  // namespace
}  // namespace zarq
