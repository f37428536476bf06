// Keyframed curves of animation states: sampled between keys and held outside them, applied
// to the animated object and its children in the animation phase, so the sim sees them too.
#include <gtest/gtest.h>

#include "app/Platform.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/ui/UIImage.h"

namespace zarq {
namespace {

// Checks curves first on their own, by sampling at given times, and then through a world, where an
// Animator plays a loaded controller and writes the sampled values to its object, a child and an
// image. The second test depends on the key times in the fixture's Wave controller.
TEST(AnimationCurveTest, SamplesLinearlyBetweenKeysAndHoldsTheEnds) {
  AnimationCurve curve;
  // The keys are one second apart, so time 1.0 is halfway: x is 5 and alpha 0.5. Times 0 and 9 lie
  // outside and take the nearest key's value.
  curve.keys = {{0.5f, Vec3(0.0f), Color{}}, {1.5f, Vec3(10.0f, 0.0f, -2.0f), Color{0, 0, 0, 0}}};
  struct Case {
    float time;
    float x;
    float alpha;
  };
  for (const Case& c : {Case{0.0f, 0.0f, 1.0f}, Case{0.5f, 0.0f, 1.0f}, Case{1.0f, 5.0f, 0.5f},
                        Case{1.5f, 10.0f, 0.0f}, Case{9.0f, 10.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(curve.SampleValue(c.time).x, c.x) << "at " << c.time;
    EXPECT_FLOAT_EQ(curve.SampleColor(c.time).a, c.alpha) << "at " << c.time;
  }
  EXPECT_EQ(AnimationCurve{}.SampleValue(1.0f), Vec3(0.0f)) << "no keys, no value";
}

TEST(AnimationCurveTest, AStatePosesTheObjectAndItsChildrenInTheAnimationPhase) {
  PlatformOptions options;
  options.content = ZARQ_TEST_FIXTURES "/frontend";
  std::unique_ptr<World> world = MakeWorld(options);
  SceneObject& figure = world->CreateObject("Figure");
  SceneObject& arm = world->CreateObject("Arm", &figure);
  UIImage& image = figure.AddComponent<UIImage>();
  Animator& animator = figure.AddComponent<Animator>();
  animator.controller =
      world->service<Resources>().LoadAsset<AnimatorController>("Animations/Wave");
  ASSERT_TRUE(animator.controller);

  for (int frame = 0; frame < 25; ++frame) world->Step(0.01);  // a quarter of a second
  EXPECT_NEAR(arm.transform().localEulerAngles().z, 45.0f, 0.5f);
  EXPECT_NEAR(image.color.r, 1.0f, 1e-4f) << "the first colour key, held before it";
  EXPECT_NEAR(image.color.b, 0.0f, 1e-4f);
  // 75 frames in all, or 0.75 s: by now the colour has moved from opaque red to transparent blue.
  for (int frame = 0; frame < 50; ++frame) world->Step(0.01);
  EXPECT_NEAR(image.color.a, 0.0f, 1e-4f);
  EXPECT_NEAR(image.color.b, 1.0f, 1e-4f);

  animator.SetTrigger("Stop");
  world->Step(0.01);
  EXPECT_EQ(arm.transform().localPosition, Vec3(0.0f, 3.0f, 0.0f))
      << "the new state's pose, at once";
}

}  // namespace
}  // namespace zarq
