// Materials as data, renderers' own copies of them, and the scene's sky and fog in the report.
#include <gtest/gtest.h>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "tests/support/Fixtures.h"

namespace zarq {
namespace {

class MaterialTest : public ::testing::Test {
 protected:
  // Loading goes through the world's Resources, so a second call with the same path gives the same
  // material, and edits made through one reference show in the other.
  AssetRef<Material> Load(const std::string& path) {
    return world->service<Resources>().LoadAsset<Material>(path);
  }
  // Puts the material in the renderer's first and only slot as a shared one; no copy is made yet.
  Renderer& AddRenderer(const std::string& name, const AssetRef<Material>& material) {
    Renderer& renderer = world->CreateObject(name).AddComponent<Renderer>();
    renderer.materials = {material};
    return renderer;
  }

  // Each test gets a world of its own, and with it its own Resources to load from.
  std::unique_ptr<World> world = test::FixtureWorld("materials");
};

TEST_F(MaterialTest, NamedParametersReadBackAndUnknownOnesReadAsDefaults) {
  AssetRef<Material> dissolve = Load("Materials/Dissolve");
  ASSERT_TRUE(dissolve);
  EXPECT_EQ(dissolve.name(), "Materials/Dissolve");
  EXPECT_FLOAT_EQ(dissolve->GetFloat("_NoiseStrength"), 0.25f);
  EXPECT_FLOAT_EQ(dissolve->GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(dissolve->GetColor("_Missing"), Color{});
  // HasFloat is what tells a parameter never set from one set to 0, as GetFloat gives 0 for both.
  EXPECT_FALSE(dissolve->HasFloat("_Amp"));
  dissolve->SetFloat("_Amp", 2.0f);
  dissolve->SetFloat("_Amp", 3.0f);
  dissolve->SetColor("_EdgeColor", Color{0, 0, 0, 1});
  EXPECT_FLOAT_EQ(dissolve->GetFloat("_Amp"), 3.0f);
  EXPECT_EQ(dissolve->GetColor("_EdgeColor"), (Color{0, 0, 0, 1}));
  EXPECT_EQ(Load("Materials/Dissolve"), dissolve) << "assets are loaded once and shared";
}

TEST_F(MaterialTest, WritingToARenderersOwnCopyChangesThatRendererAlone) {
  AssetRef<Material> shared = Load("Materials/MotionGlow");
  Renderer& first = AddRenderer("First", shared);
  Renderer& second = AddRenderer("Second", shared);

  // The first call to material() makes the copy and keeps it in the renderer; later calls return
  // that one.
  AssetRef<Material> own = first.material();
  ASSERT_TRUE(own);
  EXPECT_EQ(first.material(), own) << "the copy is made once";
  EXPECT_EQ(own.name(), "Materials/MotionGlow");
  own->SetFloat("_Amp", 5.0f);
  EXPECT_FLOAT_EQ(shared->GetFloat("_Amp"), 0.0f);
  // Read through sharedMaterial() on purpose: material() would give the second renderer its own
  // copy, and the shared edit below would no longer show on it.
  EXPECT_FLOAT_EQ(second.sharedMaterial()->GetFloat("_Amp"), 0.0f);

  shared->SetFloat("_Amp", 1.0f);
  EXPECT_FLOAT_EQ(second.sharedMaterial()->GetFloat("_Amp"), 1.0f) << "shared edits show on users";
  EXPECT_FLOAT_EQ(own->GetFloat("_Amp"), 5.0f);

  // Spawned from a renderer that already owns a copy, the case where two objects could end up
  // writing to one material.
  SceneObject& copy = world->service<Resources>().Spawn(first.object());
  Renderer& copied = *copy.GetComponent<Renderer>();
  copied.material()->SetFloat("_Amp", 9.0f);
  EXPECT_FLOAT_EQ(own->GetFloat("_Amp"), 5.0f) << "a spawned copy makes its own copy too";

  // Assigning a material replaces the renderer's own copy.
  first.SetMaterial(0, Load("Materials/Dissolve"));
  EXPECT_EQ(first.sharedMaterial(), Load("Materials/Dissolve"));
  // There is only slot 0, and an index past the end gives an empty reference.
  EXPECT_FALSE(first.material(1));
}

TEST_F(MaterialTest, TheReportRecordsTheSkyAndTheFog) {
  RenderSettings& settings = world->service<RenderSettings>();
  settings.SetSky(Load("Materials/SkyStorm"));
  settings.fog.enabled = true;
  settings.fog.end = 80.0f;
  nlohmann::ordered_json report;
  settings.AddToReport(report);
  // The sky is reported by its asset name.
  EXPECT_EQ(report["render"]["sky"], "Materials/SkyStorm");
  EXPECT_EQ(report["render"]["fog"]["enabled"], true);
  EXPECT_FLOAT_EQ(report["render"]["fog"]["end"].get<float>(), 80.0f);
}

}  // namespace
}  // namespace zarq
