// The animator's override layer, its blends between states and its layer weights.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Builds a small controller in code and drives it through an Animator, reading back the state, the
// clip, the blend and the layer weights. Idle loops, while Walk plays once for a second and falls
// back to Idle. The Go trigger leads from Idle to Walk with a quarter-second blend. Changes made
// through the Animator show up as the world steps, apart from Play, overrides and weights, which
// are read back at once.
class AnimatorExtrasTest : public ::testing::Test {
 protected:
  AnimatorExtrasTest() {
    world.AddService<Animation>();
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "Idle";
    AnimationState idle;
    idle.name = "Idle";
    idle.clip = "Breathe";
    idle.length = 1.0f;
    idle.loop = true;
    AnimationState walk;
    walk.name = "Walk";
    walk.clip = "Stride";
    walk.length = 1.0f;
    walk.next = "Idle";
    controller->states = {idle, walk};
    AnimationTransition go;
    go.from = "Idle";
    go.to = "Walk";
    go.parameter = "Go";
    go.duration = 0.25f;
    controller->transitions = {go};
    animator = &world.CreateObject("Body").AddComponent<Animator>();
    animator->controller = AssetRef<AnimatorController>(controller);
    // Three seconds against Stride's one, so the time at which Walk ends tells which clip's length
    // was used.
    longStride = std::make_shared<AnimationClip>();
    longStride->name = "Clips/LongStride";
    longStride->length = 3.0f;
  }

  World world;
  Animator* animator = nullptr;
  std::shared_ptr<AnimationClip> longStride;
};

TEST_F(AnimatorExtrasTest, AnOverriddenClipPlaysInItsStatesPlaceForItsOwnLength) {
  animator->OverrideClip("Stride", AssetRef<AnimationClip>(longStride));
  animator->Play("Walk");
  EXPECT_EQ(animator->clip, "Clips/LongStride");
  test::RunSeconds(world, 2.0);
  EXPECT_EQ(animator->state, "Walk");  // the state's own clip would have ended at 1 s
  // 3.1 s in all, just past the replacement clip's end, so Walk has gone on to Idle.
  test::RunSeconds(world, 1.1);
  EXPECT_EQ(animator->state, "Idle");
  EXPECT_EQ(animator->clip, "Breathe");
  // An empty reference removes the override.
  animator->OverrideClip("Stride", {});
  EXPECT_EQ(animator->OverrideOf("Stride"), nullptr);
}

TEST_F(AnimatorExtrasTest, TheBaseLayerIsInATransitionForTheBlendsDuration) {
  test::RunFrames(world, 1);
  EXPECT_FALSE(animator->IsInTransition(0));
  animator->SetTrigger("Go");
  test::RunFrames(world, 1);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_FALSE(animator->IsInTransition(1));
  // Slightly more than the 0.25 s blend, so the exact frame on which it ends does not matter.
  test::RunSeconds(world, 0.27);
  EXPECT_FALSE(animator->IsInTransition(0));
  // Set and reset with no frame between, so the trigger is withdrawn before a transition can use
  // it.
  animator->SetTrigger("Go");
  animator->ResetTrigger("Go");
  EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorExtrasTest, LayerWeightsAreKeptByNumberAndTheBaseLayerWeighsOne) {
  EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
  // A layer whose weight was never set reads as zero, with no error for an unknown number.
  EXPECT_EQ(animator->GetLayerWeight(6), 0.0f);
  animator->SetLayerWeight(6, 0.7f);
  EXPECT_EQ(animator->GetLayerWeight(6), 0.7f);
  // Weights are held to at most 1, so 2 is stored as 1.
  animator->SetLayerWeight(6, 2.0f);
  EXPECT_EQ(animator->GetLayerWeight(6), 1.0f);
}

}  // namespace
}  // namespace zarq
