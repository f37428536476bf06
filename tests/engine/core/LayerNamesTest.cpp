// The game's layer names read from a content file, and objects in content that name their
// layer. The layer table is the program's, so each case uses names of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/LogText.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class LayerContent : public ::testing::Test {
 protected:
  // The service reads from the temporary directory, so a test can write its files after this and
  // still load them.
  void SetUp() override { resources_ = &world_.AddService<Resources>(world_, content_.root()); }
  void Write(const std::string& resource, const std::string& json) {
    content_.Write(resource, json);
  }
  std::string LoggedErrors() { return test::LogText(world_.log()); }

  // Declared before the world so that it is destroyed after it: the directory outlasts the service
  // that reads from it.
  test::TempContent content_{"layers"};
  World world_;
  Resources* resources_ = nullptr;
};

TEST_F(LayerContent, ObjectsNameTheLayersTheContentFileNames) {
  Write("Config/Layers",
        R"({"asset": "LayerNames", "layers": {"27": "FileLava", "28": "FileMoss"}})");
  Write("Lava", R"({"name": "Lava", "layer": "FileLava"})");
  Write("Moss", R"({"name": "Moss", "layer": 28})");
  Write("Mud", R"({"name": "Mud", "layer": "FileMud"})");
  // Has to come before the objects are spawned, as "FileLava" means nothing until the names are
  // loaded.
  Layers::Load(*resources_, "Config/Layers");
  EXPECT_EQ(Layers::IndexOf("FileLava"), 27);
  EXPECT_EQ(Layers::NameOf(28), "FileMoss");

  SceneObject* lava = resources_->Spawn("Lava");
  ASSERT_NE(lava, nullptr);
  // Lava gives its layer by name and Moss by number; both forms end up as an index.
  EXPECT_EQ(lava->layer, 27);
  ASSERT_NE(resources_->Spawn("Moss"), nullptr);
  EXPECT_EQ(world_.FindByPath("Moss")->layer, 28);
  // Checked before Mud is spawned, so that the error looked for below can only be Mud's.
  EXPECT_TRUE(world_.log().lines().empty()) << LoggedErrors();

  // An unknown layer name refuses the whole object; it is not put on some default layer.
  EXPECT_EQ(resources_->Spawn("Mud"), nullptr);
  EXPECT_THAT(LoggedErrors(), HasSubstr("Mud.json: /layer: no layer is named \"FileMud\""));
}

TEST_F(LayerContent, ABadFileNamesNoLayerAndSaysWhy) {
  struct Case {
    const char* layers;
    // In each case the file is refused as a whole. The fourth shows it best: 25 is fine by itself,
    // but the repeat at 26 keeps both from being named, so IndexOf still gives -1.
    const char* why;
  } cases[] = {
      {R"({"4": "FileSwamp"})", "/layers/4: layer 4 is built in (\"Water\")"},
      {R"({"x": "FileSwamp"})", "/layers/x: expected a layer index 0..31"},
      {R"({"26": ""})", "/layers/26: expected the layer's name"},
      {R"({"25": "FileSwamp", "26": "FileSwamp"})", "/layers/26: layer 25 has this name already"},
      {R"(["FileSwamp"])", "/layers: expected an object of layer names by index"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layers);
    // A new world brings an empty log, so the first line belongs to this case. The layer table is
    // shared by all of them, and a name taken by mistake would be seen in the later cases too.
    World world;
    Resources& resources = world.AddService<Resources>(world, content_.root());
    Write("Config/Layers", std::string(R"({"asset": "LayerNames", "layers": )") + c.layers + "}");
    Layers::Load(resources, "Config/Layers");
    EXPECT_EQ(Layers::IndexOf("FileSwamp"), -1);
    ASSERT_FALSE(world.log().lines().empty());
    EXPECT_THAT(world.log().lines().front().text, HasSubstr("Config/Layers.json"));
    EXPECT_THAT(world.log().lines().front().text, HasSubstr(c.why));
  }
}

TEST_F(LayerContent, ANameTakenByAnotherLayerIsSkippedAndTheRestAreTaken) {
  // Takes the name in the program's table before the file is read. A clash with that table costs
  // only the one entry, unlike a fault within the file itself: layer 31 is still named.
  ASSERT_TRUE(Layers::Define(29, "FileRock"));
  Write("Config/Layers",
        R"({"asset": "LayerNames", "layers": {"30": "FileRock", "31": "FileSand"}})");
  Layers::Load(*resources_, "Config/Layers");
  EXPECT_EQ(Layers::IndexOf("FileRock"), 29);
  EXPECT_EQ(Layers::IndexOf("FileSand"), 31);
  ASSERT_EQ(world_.log().lines().size(), 1u);
  EXPECT_THAT(LoggedErrors(), HasSubstr("layers/30: the name \"FileRock\" is already layer 29"));
}

TEST_F(LayerContent, ContentWithoutTheFileKeepsTheBuiltInNamesQuietly) {
  Layers::Load(*resources_, "Config/Layers");
  // A missing file is no error, unlike a bad one.
  EXPECT_TRUE(world_.log().lines().empty());
  EXPECT_EQ(Layers::IndexOf("Water"), Layers::kWater);
}

}  // namespace
}  // namespace zarq
