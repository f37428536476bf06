// The money chain: free bundles join behind its last bundle, which hands the collector on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "player/CollectController.h"
#include "player/SynchMovement.h"
#include "tests/support/Bodies.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Runs bundle templates through the frame loop and checks what a join changes. A test spawns a
// head and bundles 5 units apart, lets two frames pass, then moves a bundle by writing its
// localPosition and runs three frames so the contact takes effect. A join links both objects,
// disables the old collector and enables the joined bundle's own, so the next bundle has to touch
// the newest one. The references point into the scene's world and must not outlive it.
struct ChainScene {
  ChainScene() : world(test::FixtureWorld("runner")) {
    if (!world->FindService<Physics>()) world->AddService<Physics>();
  }
  SceneObject& Spawn(const std::string& path, Vec3 position) {
    SceneObject* made = world->service<Resources>().Spawn(path);
    EXPECT_NE(made, nullptr) << path;
    made->transform().localPosition = position;
    return *made;
  }
  // Steps of 1/60 s, so Run(10) is about 0.17 s of game time.
  void Run(int frames) { test::RunFrames(*world, frames, 1.0 / 60.0); }
  std::unique_ptr<World> world;
};

using test::Kinematic;

TEST(CollectChainTest, AMoneyBundleJoinsBehindTheLastAndTakesTheCollectorOver) {
  ChainScene scene;
  SceneObject& head = scene.Spawn("Collectibles/MoneyChain", {0, 0, 0});
  SceneObject& first = scene.Spawn("Collectibles/MoneyBundle", {5, 0, 0});
  SceneObject& second = scene.Spawn("Collectibles/MoneyBundle", {10, 0, 0});
  SceneObject& plain = scene.Spawn("Collectibles/MoneyBundle", {15, 0, 0});
  // This bundle keeps its "Money" tag, so the missing SynchMovement alone must keep it out.
  plain.GetComponent<SynchMovement>()->SetEnabled(false);
  scene.world->Destroy(*plain.GetComponent<SynchMovement>());
  SceneObject& untagged = scene.Spawn("Collectibles/MoneyBundle", {20, 0, 0});
  // The reverse case: it can still trail, but its tag is wrong.
  untagged.tag = "Collectible";
  scene.Run(2);

  first.transform().localPosition = {0, 0, 0};
  scene.Run(3);
  auto& headCollector = *head.GetComponent<CollectController>();
  // The link is kept at both ends: the collector points to its follower, the follower to the
  // object it trails.
  EXPECT_EQ(headCollector.synchMove.get(), first.GetComponent<SynchMovement>());
  EXPECT_EQ(first.GetComponent<SynchMovement>()->lastCollisionTrans.get(), &head);
  // Joining turns the trigger into a solid, non-kinematic body and clears the tag, so the bundle
  // no longer passes for loose money.
  EXPECT_FALSE(first.GetComponent<BoxCollider>()->isTrigger);
  EXPECT_FALSE(Kinematic(first));
  EXPECT_EQ(first.tag, "Untagged");
  EXPECT_FALSE(headCollector.enabled());
  ASSERT_NE(first.GetComponent<CollectController>(), nullptr);
  EXPECT_TRUE(first.GetComponent<CollectController>()->enabled());
  scene.Run(10);
  // The head stands at z = 0, so the follower settles 1.5 units from it along z.
  EXPECT_NEAR(first.transform().position().z, 1.5f, 1e-3f) << "it trails the head";

  // Neither a bundle that cannot trail nor one that is not money joins, nor does a bundle
  // that reaches the chain's old collector.
  plain.transform().localPosition = first.transform().position();
  untagged.transform().localPosition = first.transform().position();
  // The head's collector went off when the first bundle joined, so this touch must leave the
  // second one loose.
  second.transform().localPosition = head.transform().position();
  scene.Run(3);
  EXPECT_EQ(plain.tag, "Money");
  EXPECT_EQ(untagged.GetComponent<CollectController>(), nullptr);
  EXPECT_EQ(second.tag, "Money");
  // Still enabled, so none of the three touches handed the collector on.
  EXPECT_TRUE(first.GetComponent<CollectController>()->enabled());

  second.transform().localPosition = first.transform().position();
  scene.Run(3);
  EXPECT_EQ(second.GetComponent<SynchMovement>()->lastCollisionTrans.get(), &first);
  EXPECT_EQ(first.GetComponent<CollectController>()->synchMove.get(),
            second.GetComponent<SynchMovement>());
  EXPECT_FALSE(first.GetComponent<CollectController>()->enabled());
  EXPECT_TRUE(second.GetComponent<CollectController>()->enabled());
  EXPECT_EQ(second.tag, "Untagged");
}

// A bundle that carries its collector, disabled, collects nothing until it joins; joining
// enables that one rather than adding a second.
TEST(CollectChainTest, ABundleCarryingItsCollectorHasItEnabledOnJoining) {
  ChainScene scene;
  SceneObject& head = scene.Spawn("Collectibles/MoneyChain", {0, 0, 0});
  SceneObject& carrier = scene.Spawn("Collectibles/MoneyBundleCarryingCollector", {5, 0, 0});
  SceneObject& loose = scene.Spawn("Collectibles/MoneyBundle", {10, 0, 0});
  scene.Run(2);
  loose.transform().localPosition = carrier.transform().position();
  scene.Run(3);
  EXPECT_EQ(loose.tag, "Money") << "a disabled collector gathers nothing";

  // Moved back to x = 10 so that the carrier alone meets the head.
  loose.transform().localPosition = {10, 0, 0};
  carrier.transform().localPosition = head.transform().position();
  scene.Run(3);
  EXPECT_EQ(carrier.tag, "Untagged");
  // A count of one shows that the carried collector was reused.
  EXPECT_EQ(carrier.GetComponents<CollectController>().size(), 1u);
  EXPECT_TRUE(carrier.GetComponent<CollectController>()->enabled());
  EXPECT_FALSE(head.GetComponent<CollectController>()->enabled());
}

}  // namespace
}  // namespace zarq
