// The runner's trail queue and the carried-item look, on small scenes built here.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/animation/SplineFollower.h"
#include "engine/core/World.h"
#include "engine/render/Text3D.h"
#include "player/ConstantRotation.h"
#include "player/IsActive.h"
#include "player/TypeChanger.h"
#include "player/ZarqPlayerController.h"

namespace zarq {
namespace {

// Exercises two lists of the same pieces: dollarChildObjects holds the whole trail in order,
// dollarChildObjectsActive the queue of those carried. activeBodyPartId is a cursor into the
// first: showing a piece clamps the cursor to 0..49, queues the piece and steps on, while hiding
// takes it out and steps back. The tests often set the cursor or fill a list by hand to reach one
// case, and most need no world step because the methods act at once.
class PlayerTrail : public ::testing::Test {
 protected:
  void SetUp() override {
    player_ = &world_.CreateObject("Player").AddComponent<ZarqPlayerController>();
  }

  // `count` hidden pieces, each on a follower that stands still, in queue order.
  void MakePieces(int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& piece = world_.CreateObject("Piece" + std::to_string(i));
      auto& follower = piece.AddComponent<SplineFollower>();
      follower.follow = false;
      piece.AddComponent<IsActive>();
      // The spin sits on a child and starts at 180, so a later 0 shows that it was stopped.
      world_.CreateObject("Spin", &piece).AddComponent<ConstantRotation>().rotationSpeed = {180, 0,
                                                                                            0};
      piece.SetShown(false);
      player_->dollarChildObjects.push_back(Ref<SceneObject>(piece));
    }
  }
  // Looks the piece up by its present place in the trail, so an index means another piece after a
  // detach. There is no range check: i must be below the list's size.
  SceneObject& Piece(int i) { return *player_->dollarChildObjects[static_cast<std::size_t>(i)]; }
  // Gives the indices of the shown pieces in trail order, whatever their order in the queue.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(player_->dollarChildObjects.size()); ++i)
      if (Piece(i).shown()) shown.push_back(i);
    return shown;
  }

  World world_;
  ZarqPlayerController* player_ = nullptr;
};

TEST_F(PlayerTrail, TheNumberOverTheTrailCountsTheQueuedPieces) {
  MakePieces(4);
  Text3D& count = world_.CreateObject("Count").AddComponent<Text3D>();
  player_->dollarCountText = Ref<Text3D>(count);
  player_->ActivateBodyPart(true);
  player_->ActivateBodyPart(true);
  EXPECT_EQ(count.text, "2");
  // The two calls left the cursor at 2; at 1 it points to a piece that is already carried.
  player_->activeBodyPartId = 1;
  player_->ActivateBodyPart(true);  // already queued: still two
  EXPECT_EQ(count.text, "2");
  // Each call hides the first shown piece and brings the number up to date.
  player_->DeactivateOneChild();
  player_->DeactivateOneChild();
  EXPECT_EQ(count.text, "");  // nothing carried, nothing shown
}

TEST_F(PlayerTrail, ShowingFiftyPiecesThenOneMoreShowsTheLastAgain) {
  MakePieces(50);
  for (int i = 0; i < 50; ++i) player_->ActivateBodyPart(true);
  EXPECT_EQ(player_->activeBodyPartId, 50);
  EXPECT_EQ(Shown().size(), 50u);
  // The argument decides whether the shown piece follows the track: true here, false in the call
  // below.
  EXPECT_TRUE(Piece(49).GetComponent<SplineFollower>()->follow);

  // Hidden directly, which leaves the cursor at 50, so showing it again can only come from the
  // clamp.
  Piece(49).SetShown(false);
  player_->ActivateBodyPart(false);
  EXPECT_EQ(player_->activeBodyPartId, 50);  // clamped to 49, then stepped on
  EXPECT_TRUE(Piece(49).shown());
  EXPECT_FALSE(Piece(49).GetComponent<SplineFollower>()->follow);
}

TEST_F(PlayerTrail, ShowingAPieceQueuesItOnceAndHidingOneTakesItOut) {
  MakePieces(4);
  // Turns the queue into trail indices in queue order, so one comparison checks which pieces are
  // in it, their order and that none is there twice.
  auto queued = [this] {
    std::vector<int> order;
    for (const Ref<SceneObject>& piece : player_->dollarChildObjectsActive)
      for (int i = 0; i < 4; ++i)
        if (piece.get() == &Piece(i)) order.push_back(i);
    return order;
  };
  for (int i = 0; i < 3; ++i) player_->ActivateBodyPart(true);
  EXPECT_EQ(queued(), std::vector<int>({0, 1, 2}));

  player_->activeBodyPartId = 1;
  player_->ActivateBodyPart(true);  // already queued: it keeps its place
  EXPECT_EQ(queued(), std::vector<int>({0, 1, 2}));

  // The show above stepped the cursor to 2, so it is set back to hide piece 1.
  player_->activeBodyPartId = 1;
  player_->DeactivateBodyPart();
  EXPECT_EQ(queued(), std::vector<int>({0, 2}));
  player_->DeactivateOneChild();  // the first shown: piece 0
  EXPECT_EQ(queued(), std::vector<int>({2}));
  player_->activeBodyPartId = 0;
  player_->ActivateOneChild(false);  // shown again, it joins at the back
  EXPECT_EQ(queued(), std::vector<int>({2, 0}));

  // Detaching takes a piece off the trail's list, not out of the queue: it is still shown.
  player_->DetachBodyPart();
  EXPECT_EQ(player_->dollarChildObjectsActive.size(), 2u);

  // The two calls hide the two pieces still shown, which empties the queue from the trail's side.
  player_->DeactivateOneChild();
  player_->DeactivateOneChild();
  EXPECT_TRUE(player_->dollarChildObjectsActive.empty());
  player_->CheckFinished();
  EXPECT_FALSE(Piece(0).GetComponent<SplineFollower>()->follow);
}

TEST_F(PlayerTrail, HidingAtZeroStepsBelowAndTheNextShowClampsBack) {
  MakePieces(3);
  player_->ActivateBodyPart(true);
  // The show left the cursor at 1. From 0, hiding piece 0 steps it to -1, and the next show clamps
  // that to 0, shows piece 0 and ends at 1.
  player_->activeBodyPartId = 0;
  player_->DeactivateBodyPart();
  EXPECT_EQ(player_->activeBodyPartId, -1);
  EXPECT_FALSE(Piece(0).shown());
  EXPECT_FALSE(Piece(0).GetComponent<IsActive>()->isActive);
  player_->ActivateBodyPart(true);
  EXPECT_EQ(player_->activeBodyPartId, 1);
  EXPECT_EQ(Shown(), std::vector<int>({0}));
}

TEST_F(PlayerTrail, AnIndexWithNoPieceChangesNothingButTheClamp) {
  MakePieces(2);
  // The clamp's upper end is a fixed 49, not the number of pieces. With two pieces there is
  // nothing at 49, so neither call shows, hides or steps.
  player_->activeBodyPartId = 70;
  player_->ActivateBodyPart(true);
  EXPECT_EQ(player_->activeBodyPartId, 49);
  EXPECT_TRUE(Shown().empty());
  player_->DeactivateBodyPart();
  EXPECT_EQ(player_->activeBodyPartId, 49);
}

TEST_F(PlayerTrail, TheQueueIsSpacedBehindItsFirstPiece) {
  MakePieces(4);
  float start = 0.5f;
  for (const Ref<SceneObject>& piece : player_->dollarChildObjects) {
    // Positions 0.5, 0.6, 0.7 and 0.8 put the later pieces ahead of the first. Spacing keeps the
    // first and places the rest at 0.493, 0.486 and 0.479.
    piece->GetComponent<SplineFollower>()->position = start;
    start += 0.1f;  // out of order on purpose
    player_->dollarChildObjectsActive.push_back(piece);
  }
  player_->UpdateQueue(true);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(Piece(i).GetComponent<SplineFollower>()->position, 0.5f - 0.007f * i, 1e-6f);

  // With a single queued piece there is nothing to space.
  player_->dollarChildObjectsActive.resize(1);
  // Had the spacing still covered piece 1, it would now be at 0.893.
  Piece(0).GetComponent<SplineFollower>()->position = 0.9f;
  player_->UpdateQueue(false);
  EXPECT_FLOAT_EQ(Piece(1).GetComponent<SplineFollower>()->position, 0.493f);
}

TEST_F(PlayerTrail, TheLeadsSidewaysMoveRipplesDownTheTrail) {
  MakePieces(3);
  SceneObject& lead = world_.CreateObject("Lead");
  lead.AddComponent<SplineFollower>().motionOffset = {1.0f, 0.0f};
  player_->dollarRollEngine = Ref<SceneObject>(lead);
  // Gives the world a frame length of 1/60, which the follow step scales its 6.2 by.
  world_.Step(1.0 / 60.0);
  player_->FollowDollarEngine();
  // About 0.103. Each piece moves this fraction towards the one before it, already moved in the
  // same call: 0.103, then 0.0107, then 0.0011. Going from back to front would leave pieces 1 and
  // 2 at 0.
  const float f = 6.2f / 60.0f;
  EXPECT_NEAR(Piece(0).GetComponent<SplineFollower>()->motionOffset.x, f, 1e-5f);
  EXPECT_NEAR(Piece(1).GetComponent<SplineFollower>()->motionOffset.x, f * f, 1e-5f);
  EXPECT_NEAR(Piece(2).GetComponent<SplineFollower>()->motionOffset.x, f * f * f, 1e-5f);
}

TEST_F(PlayerTrail, HidingOneChildAndDetachingActOnTheFirstShownAndTheSecondEntry) {
  MakePieces(3);
  // Shown directly and never queued, so hiding one goes by what is shown, not by the queue.
  Piece(1).SetShown(true);
  Piece(2).SetShown(true);
  player_->DeactivateOneChild();
  EXPECT_EQ(Shown(), std::vector<int>({2}));

  // Kept by address, because after the detach index 1 names the piece that was third.
  SceneObject* second = &Piece(1);
  player_->DetachBodyPart();
  ASSERT_EQ(player_->dollarChildObjects.size(), 2u);
  EXPECT_NE(&Piece(1), second);
  // With one entry there is no second to detach, and the list stays as it is.
  player_->dollarChildObjects.resize(1);
  player_->DetachBodyPart();
  EXPECT_EQ(player_->dollarChildObjects.size(), 1u);
}

TEST_F(PlayerTrail, AnEmptyQueueStopsEveryPieceAndItsSpin) {
  MakePieces(2);
  for (const Ref<SceneObject>& piece : player_->dollarChildObjects)
    piece->GetComponent<SplineFollower>()->follow = true;
  // One queued piece is enough to keep the trail running.
  player_->dollarChildObjectsActive.push_back(player_->dollarChildObjects[0]);
  player_->CheckFinished();
  EXPECT_TRUE(Piece(0).GetComponent<SplineFollower>()->follow);

  player_->dollarChildObjectsActive.clear();
  player_->CheckFinished();
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Piece(i).GetComponent<SplineFollower>()->follow);
    EXPECT_FLOAT_EQ(Piece(i).GetComponentInChildren<ConstantRotation>(true)->rotationSpeed.x, 0.0f);
  }
}

TEST_F(PlayerTrail, AShownPieceIsRespacedAfterTheSplineSettles) {
  MakePieces(2);
  // Both are queued by hand, though only piece 0 will be shown, so piece 1 can reveal the
  // respacing.
  player_->dollarChildObjectsActive = player_->dollarChildObjects;
  Piece(0).GetComponent<SplineFollower>()->startPosition = 0.4f;  // taken when first shown
  player_->ActivateBodyPart(true);
  // The respacing waits: nothing after 0.1 seconds, done by 0.25. It then uses piece 0's start
  // position, 0.4 - 0.007 = 0.393.
  world_.Step(0.1);
  EXPECT_FLOAT_EQ(Piece(1).GetComponent<SplineFollower>()->position, 0.0f);
  world_.Step(0.15);
  EXPECT_FLOAT_EQ(Piece(1).GetComponent<SplineFollower>()->position, 0.393f);
}

TEST_F(PlayerTrail, JumpsAddTheirSpeedOnlyOnTheGround) {
  // In the air the call changes nothing; on the ground it adds about 13.3 to a speed of 0.
  player_->PlayerJump();
  EXPECT_FLOAT_EQ(player_->playerVelocity.y, 0.0f);
  player_->groundedPlayer = true;
  player_->PlayerJump();
  EXPECT_NEAR(player_->playerVelocity.y, 13.3f, 0.05f);
}

// A holder with nine named looks and three weights, all separate root objects that start out
// shown. Setup has to hide the ones not chosen, and the tests read the result by name.
class CarriedLook : public ::testing::Test {
 protected:
  void SetUp() override {
    changer_ = &world_.CreateObject("Holder").AddComponent<TypeChanger>();
    // Runs parallel to the names below: entry i of both must mean the same look, or the tests
    // would compare the wrong names.
    Ref<SceneObject>* looks[] = {
        &changer_->gold,          &changer_->appleRed,      &changer_->appleGreen,
        &changer_->orange,        &changer_->barbellBlue,   &changer_->barbellGreen,
        &changer_->barbellOrange, &changer_->barbellPurple, &changer_->barbellRed};
    const char* names[] = {"gold",          "appleRed",      "appleGreen",
                           "orange",        "barbellBlue",   "barbellGreen",
                           "barbellOrange", "barbellPurple", "barbellRed"};
    for (int i = 0; i < 9; ++i) *looks[i] = Ref<SceneObject>(world_.CreateObject(names[i]));
    for (const char* name : {"weight1", "weight2", "weight3"})
      changer_->weightTypes.push_back(Ref<SceneObject>(world_.CreateObject(name)));
  }
  std::vector<std::string> ShownLooks() const {
    std::vector<std::string> shown;
    // The holder is a root too and is left out by name.
    for (SceneObject* root : world_.roots())
      if (root->shown() && root->name != "Holder") shown.push_back(root->name);
    return shown;
  }

  World world_;
  TypeChanger* changer_ = nullptr;
};

TEST_F(CarriedLook, EachChoiceShowsItsOneLook) {
  struct Case {
    StackingType stacking;
    FruitType fruit;
    WeightType weight;
    BarbellType barbell;
    const char* shown;
  };
  // The stacking type decides which of the other three choices counts. The rest are filled with
  // valid values that must have no effect, such as Orange beside a barbell. AboveWood uses none of
  // them and shows gold.
  const Case cases[] = {
      {StackingType::IntoBasket, FruitType::AppleRed, WeightType::Type1, BarbellType::Blue,
       "appleRed"},
      {StackingType::IntoBasket, FruitType::Orange, WeightType::Type1, BarbellType::Blue, "orange"},
      {StackingType::AboveWood, FruitType::Orange, WeightType::Type3, BarbellType::Red, "gold"},
      {StackingType::Barbell, FruitType::Orange, WeightType::Type1, BarbellType::Red, "barbellRed"},
      {StackingType::Barbell, FruitType::Orange, WeightType::Type1, BarbellType::Purple,
       "barbellPurple"},
      {StackingType::ByHanging, FruitType::Orange, WeightType::Type3, BarbellType::Red, "weight3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    changer_->Setup(c.stacking, c.fruit, c.weight, c.barbell);
    // Comparing the whole list also checks that the look of the case before was hidden again.
    EXPECT_EQ(ShownLooks(), std::vector<std::string>({c.shown}));
  }
  // A random stacking type picks no look here, and it still hides the last one.
  changer_->Setup(StackingType::Random, FruitType::Orange, WeightType::Type1, BarbellType::Red);
  EXPECT_TRUE(ShownLooks().empty());
}

TEST_F(CarriedLook, MixedChoicesDrawAmongTheirOwnLooksOnly) {
  std::set<std::string> fruits, barbells, weights;
  // With even odds, the chance that 200 draws miss one of five barbells is about 5 · 0.8^200,
  // practically none.
  for (int i = 0; i < 200; ++i) {
    changer_->Setup(StackingType::IntoBasket, FruitType::Mixed, WeightType::Random,
                    BarbellType::Mixed);
    // at(0) throws if nothing is shown, so an empty draw fails the test instead of passing
    // unnoticed.
    fruits.insert(ShownLooks().at(0));
    changer_->Setup(StackingType::Barbell, FruitType::Mixed, WeightType::Random,
                    BarbellType::Mixed);
    barbells.insert(ShownLooks().at(0));
    changer_->Setup(StackingType::ByHanging, FruitType::Mixed, WeightType::Random,
                    BarbellType::Mixed);
    weights.insert(ShownLooks().at(0));
  }
  // Equal sets prove both sides: every look of the kind was drawn, and none of another kind.
  EXPECT_EQ(fruits, std::set<std::string>({"appleRed", "appleGreen", "orange"}));
  EXPECT_EQ(barbells, std::set<std::string>({"barbellBlue", "barbellGreen", "barbellOrange",
                                             "barbellPurple", "barbellRed"}));
  EXPECT_EQ(weights, std::set<std::string>({"weight1", "weight2", "weight3"}));
}

}  // namespace
}  // namespace zarq
