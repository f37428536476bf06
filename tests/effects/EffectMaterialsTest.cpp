// Effects that drive material parameters or pick materials: dissolve, movement glow, material
// choice and the sky.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/Platform.h"
#include "effects/ChangeSkyBox.h"
#include "effects/DissolveObject.h"
#include "effects/MaterialChanger.h"
#include "effects/MotionDetect.h"
#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Sets up objects with fixture materials, lets the effects run, and reads the result back from the
// material parameters, the renderer or the render settings. Loaded materials are shared between
// their users, so the tests also check who must not see a change. Components whose fields have to
// be in place at start-up are built on staged objects and configured before GoLive.
constexpr double kFrame = 1.0 / 64.0;
constexpr int kSecond = 64;

class EffectMaterialsTest : public ::testing::Test {
 protected:
  void Run(int frames) { test::RunFrames(*world, frames, kFrame); }
  AssetRef<Material> Load(const std::string& path) {
    return world->service<Resources>().LoadAsset<Material>(path);
  }

  std::unique_ptr<World> world = test::FixtureWorld("materials");
};

TEST_F(EffectMaterialsTest, TheDissolveLineSwingsThroughItsOwnCopyOfTheMaterial) {
  const AssetRef<Material> shared = Load("Materials/Dissolve");
  Renderer& neighbour = world->CreateObject("Neighbour").AddComponent<Renderer>();
  neighbour.materials = {shared};

  // Staged so that the height and noise strength are set before GoLive, after which the component
  // must hold its own copy with no frame run.
  SceneObject& object = world->CreateStagedObject("Ghost");
  object.transform().SetPosition({0.0f, 2.0f, 0.0f});
  object.AddComponent<Renderer>().materials = {shared};
  auto& dissolve = object.AddComponent<DissolveObject>();
  dissolve.objectHeight = 4.0f;
  dissolve.noiseStrength = 0.5f;
  world->GoLive(object);
  ASSERT_TRUE(dissolve.material);
  EXPECT_NE(dissolve.material, shared);

  // The line follows a sine with a period of 8 s. At 2 s the sine is 1, which gives 2 + 1 * 2 = 4.
  Run(2 * kSecond);  // a quarter swing: the top
  const double time = world->time().time();
  EXPECT_NEAR(dissolve.material->GetFloat("_CutoffHeight"),
              2.0 + std::sin(time * std::numbers::pi * 0.25) * 2.0, 1e-4);
  EXPECT_NEAR(dissolve.material->GetFloat("_CutoffHeight"), 4.0, 0.01);
  EXPECT_FLOAT_EQ(dissolve.material->GetFloat("_NoiseStrength"), 0.5f);
  // The shared material still reads 0 and 0.25 where the copy reads 4 and 0.5, so a write that
  // leaked into it would show here.
  EXPECT_FLOAT_EQ(shared->GetFloat("_CutoffHeight"), 0.0f);
  EXPECT_FLOAT_EQ(neighbour.sharedMaterial()->GetFloat("_NoiseStrength"), 0.25f);

  dissolve.SetHeight(-1.0f);
  EXPECT_FLOAT_EQ(dissolve.material->GetFloat("_CutoffHeight"), -1.0f);
}

TEST_F(EffectMaterialsTest, MovementGlowGrowsWithMovementAndFadesAtRestToZero) {
  const AssetRef<Material> glow = Load("Materials/MotionGlow");
  SceneObject& object = world->CreateObject("Blade");
  auto& detect = object.AddComponent<MotionDetect>();
  detect.targetMat = glow;
  Run(1);
  detect.amp = 1.0f;
  Run(kSecond);
  EXPECT_NEAR(detect.amp, 0.96f, 1e-4) << "0.2 squared a second";
  EXPECT_FLOAT_EQ(detect.movementDelta, 0.0f);
  // 30 s of fading would take off 1.2, more than the 0.96 left, so this also checks that the value
  // stops at zero and does not go negative.
  Run(30 * kSecond);
  EXPECT_FLOAT_EQ(detect.amp, 0.0f);
  EXPECT_FLOAT_EQ(glow->GetFloat("_Amp"), 0.0f);

  // One frame's move of 2 m and a quarter turn about y.
  object.transform().SetPosition({0.0f, 0.0f, 2.0f});
  object.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  Run(1);
  const float turned = std::sin(std::numbers::pi_v<float> / 4.0f);  // the rotation's y
  // The turn counts a quarter of the quaternion's y: 2 + 0.7071 * 0.25 = 2.1768. Less the resting
  // 0.04 and over one frame of 1/64 s, amp becomes about 0.0334.
  EXPECT_NEAR(detect.movementDelta, 2.0f + turned * 0.25f, 1e-5);
  EXPECT_NEAR(detect.amp, (detect.movementDelta - 0.04f) / kSecond, 1e-5);
  EXPECT_FLOAT_EQ(glow->GetFloat("_Amp"), detect.amp);

  // At the default sensitivity a 48 m move would add only (48 - 0.04) / 64, about 0.75, so the
  // sensitivity is raised to get past the limit of 10.
  detect.sensitivity = 1000.0f;
  object.transform().SetPosition({0.0f, 0.0f, 50.0f});
  Run(1);
  EXPECT_FLOAT_EQ(detect.amp, 10.0f) << "held at maxAmplitude";
}

TEST_F(EffectMaterialsTest, MaterialChoiceAppliesOnlyAnIndexWithinTheList) {
  // The list holds two materials, so 0 and 1 are its valid ids, while 2 is just past the end and
  // -1 just before the start. A bad id must leave the renderer on Dissolve.
  struct Case {
    int materialId;
    bool onSecondChild;
    const char* expected;  // the renderer's material afterwards
  } cases[] = {
      {0, false, "Materials/SkyDay"},    {1, false, "Materials/SkyStorm"},
      {1, true, "Materials/SkyStorm"},   {2, false, "Materials/Dissolve"},
      {-1, false, "Materials/Dissolve"}, {2, true, "Materials/Dissolve"},
  };
  for (const Case& c : cases) {
    SceneObject& object = world->CreateStagedObject("Prop");
    // Bones takes the first child slot, so that Mesh, which carries the only renderer, becomes the
    // second child.
    if (c.onSecondChild) world->CreateStagedObject("Bones", &object);
    SceneObject& holder = c.onSecondChild ? world->CreateStagedObject("Mesh", &object) : object;
    holder.AddComponent<Renderer>().materials = {Load("Materials/Dissolve")};
    auto& changer = object.AddComponent<MaterialChanger>();
    changer.materials = {Load("Materials/SkyDay"), Load("Materials/SkyStorm")};
    changer.materialId = c.materialId;
    world->GoLive(object);
    Run(1);
    EXPECT_EQ(holder.GetComponent<Renderer>()->sharedMaterial().name(), c.expected)
        << "materialId " << c.materialId << " on the second child " << c.onSecondChild;
  }
}

TEST_F(EffectMaterialsTest, TheSkyBecomesTheChosenMaterial) {
  auto& change = world->CreateObject("Storm").AddComponent<ChangeSkyBox>();
  change.SkyBoxMat = Load("Materials/SkyStorm");
  // Filling in the field alone changes nothing; the sky stays empty until SetSkyBoxMat is called.
  EXPECT_FALSE(world->service<RenderSettings>().sky);
  change.SetSkyBoxMat();
  EXPECT_EQ(world->service<RenderSettings>().sky.name(), "Materials/SkyStorm");
}

}  // namespace
}  // namespace zarq
