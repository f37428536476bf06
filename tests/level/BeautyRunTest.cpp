// The beauty run's trigger roles: the warning text, the items taken out of the track, and the
// end of the run at the final item.
#include <gtest/gtest.h>

#include <string>

#include "camera/CameraSmoothFollowZarq.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Text3D.h"
#include "level/IsFinal.h"
#include "minigames/WomanBigController.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/Records.h"

namespace zarq {
namespace {

// Each test makes an item with Item, moves it into a volume with Reach, and then reads what the
// scene's triggers did: the warning text and its material, whether the item is still shown, and
// the haptics that stand for a finished level.
class BeautyRunTest : public test::DirectorScene {
 protected:
  // A fatal failure inside StartDirector ends SetUp here, and gtest then skips the test body, so
  // no test runs on a scene that did not start.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartDirector("sections", "Beauty")); }

  // An item of the track, away from every volume until it is moved into one.
  SceneObject& Item(const std::string& tag, const std::string& layer, bool final = false) {
    SceneObject& item = world_->CreateObject(tag + "Item");
    item.tag = tag;
    item.layer = Layers::IndexOf(layer);
    item.transform().SetPosition({0.0f, 0.0f, -50.0f});
    item.AddComponent<BoxCollider>().size = {1.0f, 1.0f, 1.0f};
    item.AddComponent<IsFinal>().isFinal = final;
    // This step runs with the item still at z -50, so its later move into a volume is a separate
    // change in a later frame.
    world_->Step(test::kFrame);
    return item;
  }

  // Into the volume at `gateZ`, and on for two frames: at least one physics step.
  void Reach(SceneObject& item, float gateZ) {
    item.transform().SetPosition({0.0f, 0.0f, gateZ});
    test::RunFrames(*world_, 2);
  }

  // Returns a reference into the scene, so a test can also write the text through it. The scene
  // must hold a Warning object with a Text3D, as neither is checked here.
  Text3D& warning() const { return *Object("Warning").GetComponent<Text3D>(); }
  // Counts the medium impacts as finished levels, so a medium impact from another source would be
  // counted too.
  int completions() const { return test::HapticsOf(*world_, HapticType::MediumImpact); }

  // The z positions of the three volumes, in the order in which an item on the track meets them.
  static constexpr float kInput = 10.0f;
  static constexpr float kOutput = 20.0f;
  static constexpr float kLast = 30.0f;
};

TEST_F(BeautyRunTest, AnObstacleWarnsAtTheInputAndTheOutputEmptiesTheTextInTheWarningLook) {
  EXPECT_EQ(warning().material.name(), "Materials/Normal");
  SceneObject& obstacle = Item("Obstacle", "Obstacle");
  Reach(obstacle, kInput);
  EXPECT_EQ(warning().text, "ESCAPE!");
  EXPECT_EQ(warning().material.name(), "Materials/Warning");
  Reach(obstacle, kOutput);
  EXPECT_EQ(warning().text, "");
  EXPECT_EQ(warning().material.name(), "Materials/Warning");
}

// Each row: an object reaching one volume while the text reads "ESCAPE!".
TEST_F(BeautyRunTest, EachRoleActsOnlyOnItsTagsOnTheirLayers) {
  // A row passes when the text equals textAfter and the item is hidden exactly if taken is true.
  struct Case {
    const char* tag;
    const char* layer;
    float gate;
    const char* textAfter;
    bool taken;
  };
  // Tag and layer must both fit: an Oje on Collectible empties the text at the output, while the
  // same tag on Obstacle leaves it. A Tattoo empties the text at the output but is only taken out
  // at the last volume.
  const Case cases[] = {
      {"Oje", "Collectible", kInput, "ESCAPE!", false},
      {"Oje", "Collectible", kOutput, "", false},
      {"Bracelet", "Collectible", kOutput, "", false},
      {"Tattoo", "Collectible", kOutput, "", false},
      {"Suprise", "Collectible", kOutput, "ESCAPE!", false},
      {"Tattoo", "Collectible", kLast, "ESCAPE!", true},
      {"Suprise", "Collectible", kLast, "ESCAPE!", true},
      {"Obstacle", "Obstacle", kLast, "", true},
      {"Oje", "Obstacle", kInput, "ESCAPE!", false},
      {"Oje", "Obstacle", kOutput, "ESCAPE!", false},
      {"Oje", "Obstacle", kLast, "ESCAPE!", false},
      {"Obstacle", "Collectible", kInput, "ESCAPE!", false},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::string(c.tag) + " on " + c.layer + " at z " + std::to_string(static_cast<int>(c.gate));
    // An earlier row may have emptied the text, so each row starts by writing it again.
    warning().text = "ESCAPE!";
    SceneObject& item = Item(c.tag, c.layer);
    Reach(item, c.gate);
    EXPECT_EQ(warning().text, c.textAfter) << name;
    EXPECT_EQ(!item.shown(), c.taken) << name;
    // Without this, the item of one row would still stand in its volume while the next row runs.
    world_->Destroy(item);
  }
  // Half a second is longer than the 0.2 s between a final item and the end of the level, so an
  // end set off by a row would have happened by now.
  test::RunSeconds(*world_, 0.5);
  EXPECT_FALSE(manager_->levelEnded()) << "no final item came by";
}

TEST_F(BeautyRunTest, TheFinalSurpriseAtTheLastVolumeEndsTheRunOnce) {
  Object("Customer").GetComponent<WomanBigController>()->Setup();
  SceneObject& surprise = Item("Suprise", "Collectible", true);
  Reach(surprise, kLast);
  EXPECT_FALSE(surprise.shown());
  EXPECT_EQ(manager_->cameraSmoothFollowZarq->target.get(), &Object("LvB/Final"));
  EXPECT_TRUE(Object("Customer").GetComponent<Animator>()->GetBool("End"));
  // The two waits lie on either side of the 0.2 s delay: 0.15 s is short of it, and the further
  // 0.1 s makes 0.25 s.
  test::RunSeconds(*world_, 0.15);
  EXPECT_EQ(completions(), 0) << "the level completes 0.2 s after the final item";
  test::RunSeconds(*world_, 0.1);
  EXPECT_EQ(completions(), 1);
  // A second final item, this time with another tag, must not add a completion even after waiting
  // well past the delay.
  Reach(Item("Oje", "Collectible", true), kLast);
  test::RunSeconds(*world_, 0.5);
  EXPECT_EQ(completions(), 1) << "a level ends once";
}

}  // namespace
}  // namespace zarq
