// The costume steps and the house pack's label and fill circles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Text3D.h"
#include "engine/ui/UIImage.h"
#include "minigames/CostumeKeeper.h"
#include "minigames/HousePackController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Checks two components on objects assembled in code. Each fixture adds its component to a hidden
// object, fills in the fields, then shows the object and steps one frame, so the component starts
// with its lists and texts in place. The costume tests call the keeper's steps directly and read
// which pieces show. The house pack tests work from outside, by moving a tagged collider into the
// pack's trigger and letting time pass.
class CostumeKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = test::FixtureWorld("sections");
    SceneObject& character = world_->CreateObject("Character");
    character.SetShown(false);
    keeper_ = &character.AddComponent<CostumeKeeper>();
    // The lists differ in length, three dresses against two wires and two jewels, so a clamp that
    // used the wrong list's size would show in the ids.
    keeper_->normalDresses = Pieces("Normal", 3);
    keeper_->goldenDresses = Pieces("Golden", 3);
    keeper_->goldWires = Pieces("Wire", 2);
    keeper_->jewelDresses = Pieces("Jewel", 2);
    keeper_->material = world_->service<Resources>().LoadAsset<Material>("Materials/Dress");
    keeper_->redColor = {1.0f, 0.0f, 0.0f, 1.0f};
    keeper_->greenColor = {0.0f, 1.0f, 0.0f, 1.0f};
    keeper_->blueColor = {0.0f, 0.0f, 1.0f, 1.0f};
    character.SetShown(true);
    world_->Step(test::kFrame);
  }

  std::vector<Ref<SceneObject>> Pieces(const std::string& kind, int count) {
    std::vector<Ref<SceneObject>> pieces;
    // The world owns the pieces; the returned list holds references to them.
    for (int i = 0; i < count; ++i)
      pieces.emplace_back(&world_->CreateObject(kind + std::to_string(i)));
    return pieces;
  }
  // Which pieces of a list show, as "010".
  static std::string Showing(const std::vector<Ref<SceneObject>>& pieces) {
    std::string shown;
    for (const Ref<SceneObject>& piece : pieces) shown += piece->shown() ? '1' : '0';
    return shown;
  }

  std::unique_ptr<World> world_;
  CostumeKeeper* keeper_ = nullptr;
};

TEST_F(CostumeKeeperTest, GoldenStepsPastTheLastPieceRepeatItAndTheIdsRunOn) {
  EXPECT_EQ(Showing(keeper_->normalDresses), "111");
  EXPECT_EQ(Showing(keeper_->goldenDresses), "000");
  // Each step's piece alone: the others are hidden again before it.
  std::string stepped;
  // Four steps over three pieces. The golden id runs 0, 1, 2 and then 3, which is pulled back to 2
  // before the fourth step, so the last piece shows twice.
  for (int step = 0; step < 4; ++step) {
    for (const Ref<SceneObject>& piece : keeper_->goldenDresses) piece->SetShown(false);
    keeper_->Open();
    stepped += Showing(keeper_->goldenDresses) + " ";
  }
  EXPECT_EQ(stepped, "100 010 001 001 ");
  EXPECT_EQ(keeper_->goldenDressId, 3) << "clamped to 2 before the last step, then one on";
  // The everyday id runs on in the same way, each step hiding one piece until all three are off.
  EXPECT_EQ(keeper_->normalDressId, 3);
  EXPECT_EQ(keeper_->goldWiresId, 2) << "two wires: clamped to 1, then one on";
  EXPECT_EQ(Showing(keeper_->normalDresses), "000");
  // The loop above hides golden pieces only, so the wires from the earlier steps are still
  // showing.
  EXPECT_EQ(Showing(keeper_->goldWires), "11");
}

TEST_F(CostumeKeeperTest, CloseRightAfterStartLeavesTheIdsBelowZeroUntilTheNextStep) {
  // Nothing has been opened, so this steps back from id 0. The everyday id stays at 0 while the
  // other three drop to -1.
  keeper_->Close();
  EXPECT_EQ(keeper_->goldenDressId, -1);
  EXPECT_EQ(keeper_->goldWiresId, -1);
  EXPECT_EQ(keeper_->jewelDressId, -1);
  EXPECT_EQ(keeper_->normalDressId, 0);
  // The id of -1 is raised to 0 before use, so the first piece shows and the id ends at 1 instead
  // of skipping or indexing below the list.
  keeper_->Open();
  EXPECT_EQ(Showing(keeper_->goldenDresses), "100");
  EXPECT_EQ(keeper_->goldenDressId, 1);
  keeper_->Open();
  // After two openings the id is 2, one past the last shown piece. This close acts on piece 2,
  // which is already hidden, and the next one hides piece 1.
  keeper_->Close();
  EXPECT_EQ(Showing(keeper_->goldenDresses), "110") << "the step back starts at the next piece";
  keeper_->Close();
  EXPECT_EQ(Showing(keeper_->goldenDresses), "100");
  // The two openings hid everyday pieces 0 and 1; piece 2 was never reached, and closing brings
  // none back.
  EXPECT_EQ(Showing(keeper_->normalDresses), "001") << "the everyday pieces stay off";
}

TEST_F(CostumeKeeperTest, JewelStepsShowTheNextPieceAndOnlyChangeColorTints) {
  // Taken before the jewel steps, to show that the colour passed to OpenJewel does not reach the
  // material.
  const Color before = keeper_->material->GetColor("_Color");
  keeper_->OpenJewel(JewelleryColor::Blue);
  keeper_->OpenJewel(JewelleryColor::Red);
  EXPECT_EQ(Showing(keeper_->jewelDresses), "11");
  EXPECT_EQ(keeper_->material->GetColor("_Color"), before);
  keeper_->Dok();
  EXPECT_EQ(Showing(keeper_->jewelDresses), "00");
  EXPECT_EQ(keeper_->jewelDressId, 2) << "Dok leaves the ids";
  struct Case {
    int id;
    Color expected;
  };
  // Ids 1 and 2 pick green and blue; 0 and the unlisted 5 both give red. Blue comes just before 0,
  // so red has to be written there and cannot be left over.
  for (const Case& c : {Case{1, keeper_->greenColor}, Case{2, keeper_->blueColor},
                        Case{0, keeper_->redColor}, Case{5, keeper_->redColor}}) {
    keeper_->ChangeColor(c.id);
    EXPECT_EQ(keeper_->material->GetColor("_Color"), c.expected) << c.id;
  }
}

class HousePackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = test::FixtureWorld("sections");
    SceneObject& pack = world_->CreateObject("HousePack");
    pack.SetShown(false);
    // The visit is noticed through this trigger, which sits at the origin where Visit moves its
    // visitor.
    pack.AddComponent<BoxCollider>().isTrigger = true;
    label_ = &pack.AddComponent<Text3D>();
    for (int i = 0; i < 2; ++i) {
      UIImage& circle =
          world_->CreateObject("Circle" + std::to_string(i), &pack).AddComponent<UIImage>();
      circles_.push_back(&circle);
    }
    pack_ = &pack.AddComponent<HousePackController>();
    pack_->label3D = Ref<Text3D>(label_);
    pack_->priceText = "$1200";
    pack_->weaponText = "HOUSE";
    for (UIImage* circle : circles_) pack_->houseCircleInList.emplace_back(circle);
    // Shown last, once the label, texts and circles are set, as the label must already hold the
    // price after the first frame.
    pack.SetShown(true);
    world_->Step(test::kFrame);
  }

  // The visitor gets its tag and spends one frame ten units away before it moves in, so the
  // physics sees it enter with the right tag. It stays inside afterwards, and a second visit adds
  // another object.
  void Visit(const std::string& tag) {
    SceneObject& visitor = world_->CreateObject("Visitor");
    visitor.tag = tag;
    visitor.transform().SetPosition({0.0f, 0.0f, 10.0f});
    visitor.AddComponent<BoxCollider>();
    world_->Step(test::kFrame);
    visitor.transform().SetPosition({0.0f, 0.0f, 0.0f});
    test::RunFrames(*world_, 2);  // at least one physics step
  }

  std::unique_ptr<World> world_;
  Text3D* label_ = nullptr;
  std::vector<UIImage*> circles_;
  HousePackController* pack_ = nullptr;
};

TEST_F(HousePackTest, TheLabelShowsThePriceFirstAndTheItemFiveSecondsLater) {
  EXPECT_EQ(label_->text, "$1200");
  // The checks lie just either side of the five-second change, at 4.9 and 5.1 seconds. The last
  // one, at 10.1, shows that the texts alternate.
  test::RunSeconds(*world_, 4.9);
  EXPECT_EQ(label_->text, "$1200");
  test::RunSeconds(*world_, 0.2);
  EXPECT_EQ(label_->text, "HOUSE");
  test::RunSeconds(*world_, 5.0);
  EXPECT_EQ(label_->text, "$1200");
}

TEST_F(HousePackTest, OnlyThePlayerCapturesAndTheCirclesLoopAboutEveryNineSeconds) {
  Visit("Untagged");
  EXPECT_FALSE(pack_->captured);
  // A second of waiting proves that the circles do not fill before a capture.
  test::RunSeconds(*world_, 1.0);
  EXPECT_FLOAT_EQ(circles_[0]->fillAmount, 0.0f);
  Visit("Player");
  ASSERT_TRUE(pack_->captured);
  float highest = 0.0f;
  double restartedAt = -1.0;
  // The frame limit ends the search if the fill never restarts; restartedAt then stays at -1 and
  // fails the check below.
  for (int frame = 1; frame <= 600 && restartedAt < 0.0; ++frame) {
    const float before = circles_[1]->fillAmount;
    world_->Step(test::kFrame);
    highest = std::max(highest, circles_[1]->fillAmount);
    // The fill otherwise grows, so a value lower than the frame before marks the restart. The loop
    // ends on that frame, which is why the circle is still nearly empty below.
    if (circles_[1]->fillAmount < before) restartedAt = frame * test::kFrame;
  }
  EXPECT_NEAR(restartedAt, 8.9, 0.05) << "full shows for one frame, then empty again";
  EXPECT_GE(highest, 0.99f);
  EXPECT_LT(circles_[1]->fillAmount, 0.01f);
}

}  // namespace
}  // namespace zarq
