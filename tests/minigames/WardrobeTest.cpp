// The wardrobe game's rules on the small scene of tests/fixtures/wardrobe, with no level
// director: the grid, what a press, a held finger and a release do to what they touch, the
// spawn routine's limits, remove mode and the rejection of overlapping copies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "minigames/BoxScr.h"
#include "minigames/ClothesCollider.h"
#include "minigames/FridgeScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/LogText.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

// Checks the grid rule alone, then plays the game on a small scene. World points are turned into
// screen points through the main camera and fed to the input as presses, holds and drags; frames
// are stepped, and the fridge's fields, the tagged copies and the transforms are compared. Setup
// gets no director, so the placing rules are seen without level goals. Start rebuilds everything,
// which lets each row of the touch table begin from an untouched scene.
struct SnapCase {
  Vec3 local;
  Vec3 snapped;
};

// In these rows x snaps in steps of 0.4, z in steps of 0.1, and y becomes 0.032 whatever it was.
// For x 0.3 the remainder 0.3 is over half a step, so it goes up to 0.4, while 0.5 leaves 0.1 and
// goes down to 0.4. Negative values differ: -0.3 goes to 0, although -0.4 is nearer.
TEST(WardrobeGridTest, MarkersSnapWithTheCoordinatesSignAndHalvesRoundDown) {
  const std::vector<SnapCase> cases = {
      {{-0.5f, 0.7f, 0.0f}, {-0.4f, 0.032f, 0.0f}},  // a negative remainder goes toward zero
      {{-0.3f, 0.0f, -0.05f}, {0.0f, 0.032f, 0.0f}},
      {{0.2f, 0.0f, 0.05f}, {0.0f, 0.032f, 0.0f}},  // exactly half a step goes down
      {{0.3f, 0.0f, 0.06f}, {0.4f, 0.032f, 0.1f}},
      {{0.5f, 0.0f, 0.14f}, {0.4f, 0.032f, 0.1f}},
      {{1.3f, 2.0f, 1.27f}, {1.2f, 0.032f, 1.3f}},
  };
  for (const SnapCase& snap : cases) {
    SCOPED_TRACE(testing::Message() << snap.local.x << ", " << snap.local.z);
    test::ExpectNear(FridgeScript::SnapToGrid(snap.local), snap.snapped);
  }
}

class WardrobeScene : public ::testing::Test {
 public:  // the table's cases act on the scene too
  void SetUp() override { Start(); }

  // Builds a new world and discards the old one, so pointers taken from an earlier scene must not
  // be kept across a call.
  void Start() {
    world_ = test::StartScene("wardrobe", "Wardrobe");
    fridge_ = world_->FindFirst<FridgeScript>();
    ASSERT_NE(fridge_, nullptr);
    fridge_->Setup(nullptr);  // no director: level 0, goals and hints do nothing
    test::RunFrames(*world_, 2);
  }

  SceneObject& At(const std::string& path) const { return test::At(*world_, path); }
  Input& input() const { return world_->service<Input>(); }
  // Input works in pixels, so the tests name world points and convert them with the camera as it
  // stands at that moment.
  Vec2 Screen(Vec3 point) const {
    const Vec3 screen = Camera::Main(*world_)->WorldToScreenPoint(point);
    return Vec2(screen.x, screen.y);
  }
  // Where a path's object is, a little in front of it.
  Vec3 Front(const std::string& path) const {
    return At(path).transform().position() - Vec3(0.0f, 0.0f, 0.05f);
  }

  // The finger stays still for the whole time. The extra frame after the release lets the game
  // handle it before the test looks.
  void Hold(Vec3 point, double seconds) {
    input().PointerDown(Screen(point));
    test::RunSeconds(*world_, seconds);
    input().PointerUp(Screen(point));
    test::RunFrames(*world_, 1);
  }
  // Two frames: long enough for the press to be seen, far shorter than the interval between
  // copies.
  void Tap(Vec3 point) { Hold(point, 2 * test::kFrame); }

  // Placed copies are found by their tag, whatever kind of clothes they are.
  std::vector<SceneObject*> Placed() const { return world_->FindAllWithTag("Milk"); }
  bool Open(const std::string& path) const { return At(path).GetComponent<BoxScr>()->IsOpen; }
  float Yaw(const std::string& path) const { return At(path).transform().localEulerAngles().y; }

  std::unique_ptr<World> world_;
  FridgeScript* fridge_ = nullptr;
};

// Holder points: the compartment's holder runs from x -1.2 to 1.2 at z 0; the wall stands at
// x 0.6.
constexpr Vec3 kOnHolder{0.0f, 1.0f, -0.01f};
// Two grid steps of 0.4 from the middle, so snapping keeps a copy here, close enough to the wall
// at 0.6 to overlap it.
constexpr Vec3 kBesideTheWall{0.8f, 1.0f, -0.01f};
constexpr Vec3 kOnFullHolder{0.0f, 2.7f, -0.01f};
constexpr Vec3 kEmptySpace{0.0f, -4.5f, 0.0f};

// One touch on a fresh scene. `before` prepares state and may be empty; `expect` runs after the
// settling time, and checks that must come at once go inside `touch`.
struct TouchCase {
  std::string name;
  std::function<void(WardrobeScene&)> before;
  std::function<void(WardrobeScene&)> touch;
  double settle;  // seconds after the touch
  std::function<void(WardrobeScene&)> expect;
};

TEST_F(WardrobeScene, WhatAPressAndAHeldFingerDoToWhatTheyTouch) {
  const auto select = [](WardrobeScene& s) { s.fridge_->selected = true; };
  const std::vector<TouchCase> cases = {
      {"a press on empty space only counts", nullptr, [](WardrobeScene& s) { s.Tap(kEmptySpace); },
       0.1,
       [](WardrobeScene& s) {
         EXPECT_EQ(s.fridge_->clicked, 1);
         EXPECT_FALSE(s.fridge_->selected);
         EXPECT_EQ(s.fridge_->clothesPrebasID, 0);
         EXPECT_TRUE(s.Placed().empty());
       }},
      {"the pillow changes the kind only",
       [](WardrobeScene& s) {
         // Both fields start away from their expected or default values, so the reset of the kind
         // and the untouched remove mode can be told apart.
         s.fridge_->destroyActive = true;
         s.fridge_->clothesPrebasID = 5;
       },
       [](WardrobeScene& s) { s.Tap(s.Front("Pillow")); }, 0.1,
       [](WardrobeScene& s) {
         EXPECT_EQ(s.fridge_->clothesPrebasID, 0);
         EXPECT_FALSE(s.fridge_->selected);
         EXPECT_TRUE(s.fridge_->destroyActive);
       }},
      {"a dress selects, leaves remove mode and opens the long doors right then left",
       [](WardrobeScene& s) { s.fridge_->destroyActive = true; },
       [](WardrobeScene& s) { s.Tap(s.Front("LongDress")); }, 1.1,
       [](WardrobeScene& s) {
         EXPECT_EQ(s.fridge_->clothesPrebasID, 4);
         EXPECT_EQ(s.fridge_->_clothes, Clothes::Dress);
         EXPECT_TRUE(s.fridge_->selected);
         EXPECT_FALSE(s.fridge_->destroyActive);
         // After 1.1 seconds the right door has arrived while the left is still more than 10
         // degrees short, which proves the order. Another second completes the left one.
         EXPECT_NEAR(test::AngleGap(s.Yaw("Doors/Right"), -195.0f), 0.0f, 0.1f);
         EXPECT_GT(std::fabs(test::AngleGap(s.Yaw("Doors/Left"), 20.0f)), 10.0f);  // on its way
         EXPECT_TRUE(s.Open("Doors/Right"));
         test::RunSeconds(*s.world_, 1.0);
         EXPECT_NEAR(test::AngleGap(s.Yaw("Doors/Left"), 20.0f), 0.0f, 0.1f);
       }},
      {"before a selection a shelf door stays shut", nullptr,
       [](WardrobeScene& s) { s.Hold(s.Front("Shelf"), 0.3); }, 1.2,
       [](WardrobeScene& s) {
         EXPECT_FALSE(s.Open("Shelf"));
         EXPECT_NEAR(test::AngleGap(s.Yaw("Shelf"), 0.0f), 0.0f, 0.1f);
       }},
      {"a shelf door swings open and is marked open at once", select,
       [](WardrobeScene& s) {
         s.Tap(s.Front("Shelf"));
         // Checked before the settling time, because the flag is set at the touch and not when the
         // door has finished turning.
         EXPECT_TRUE(s.Open("Shelf"));
       },
       1.1,
       [](WardrobeScene& s) { EXPECT_NEAR(test::AngleGap(s.Yaw("Shelf"), -195.0f), 0.0f, 0.1f); }},
      {"a drawer waits while a placement is in progress",
       [](WardrobeScene& s) {
         s.fridge_->selected = true;
         s.fridge_->addNewMilk = true;
       },
       [](WardrobeScene& s) { s.Tap(s.Front("Drawer")); }, 1.6,
       [](WardrobeScene& s) {
         // The selection alone would let the drawer open, so it is the placement flag that holds
         // it back here.
         EXPECT_FALSE(s.Open("Drawer"));
         EXPECT_EQ(s.At("Drawer").transform().localPosition.z, 0.0f);
       }},
      {"a tapped drawer slides out, then tilts, then reads open", select,
       [](WardrobeScene& s) { s.Tap(s.Front("Drawer")); }, 1.6,
       [](WardrobeScene& s) {
         EXPECT_TRUE(s.Open("Drawer"));
         // By 1.6 seconds both movements are over: the slide to z -1.35 and the tilt of 25 degrees
         // that follows it.
         EXPECT_FLOAT_EQ(s.At("Drawer").transform().localPosition.z, -1.35f);
         EXPECT_NEAR(s.At("Drawer").transform().localEulerAngles().z, 25.0f, 0.1f);
       }},
  };
  for (const TouchCase& touch : cases) {
    SCOPED_TRACE(touch.name);
    Start();
    // An empty function would throw when called, so rows without preparation are skipped.
    if (touch.before) touch.before(*this);
    touch.touch(*this);
    test::RunSeconds(*world_, touch.settle);
    touch.expect(*this);
  }
}

TEST_F(WardrobeScene, HoldingADrawerOpensAndClosesItInTurn) {
  fridge_->selected = true;
  input().PointerDown(Screen(Front("Drawer")));
  // Holds changes and not frames: it begins with closed and gains an entry when the flag flips, so
  // three entries mean it opened and closed again.
  std::vector<bool> states{false};
  // The finger is never lifted, so each change comes from the hold itself and not from a new
  // press.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    test::RunFrames(*world_, 1);
    if (Open("Drawer") != states.back()) states.push_back(Open("Drawer"));
  }
  ASSERT_GE(states.size(), 3u);  // closed, open, closed again
}

TEST_F(WardrobeScene, AHeldDressHolderGoesOffAfterTheFirstCopyAndTheCopiesKeepComing) {
  fridge_->selected = true;
  fridge_->clothesPrebasID = 4;
  Hold(kOnHolder, 1.0);
  const SceneObject* marker = fridge_->clickClohetsInstantiate.get();
  ASSERT_NE(marker, nullptr);
  test::ExpectNear(marker->transform().localPosition, Vec3(1.2f, 0.432f, 1.28f));
  // The copies keep coming although the holder can no longer be hit, so the routine goes on with
  // the target it took at the press.
  EXPECT_FALSE(At("Compartment/Holder").GetComponent<BoxCollider>()->enabled());
  const int counted = fridge_->dressInt;
  EXPECT_GE(counted, 4);  // one copy every 0.2 s and a frame, each counted
  // Stops short of the 0.1 seconds after which the target is dropped, so the count is taken while
  // a last copy may still be on its way. That is why one more is allowed below.
  test::RunSeconds(*world_, 0.08);
  const int atRelease = fridge_->dressInt;
  test::RunSeconds(*world_, 1.0);  // the target is dropped 0.1 s after the release
  EXPECT_LE(fridge_->dressInt - atRelease, 1);
  EXPECT_EQ(fridge_->holderMilk.get(), nullptr);
}

TEST_F(WardrobeScene, AHolderWithMoreThanFourChildrenTakesNothing) {
  fridge_->selected = true;
  fridge_->clothesPrebasID = 4;
  Hold(kOnFullHolder, 1.0);
  EXPECT_EQ(fridge_->dressInt, 0);
  EXPECT_TRUE(Placed().empty());
  // The same selection on an ordinary holder does place something, so the refusal above came from
  // the full holder.
  Hold(kOnHolder, 0.3);
  EXPECT_GE(fridge_->dressInt, 1);
}

TEST_F(WardrobeScene, RemoveModeBlocksSpawningAndADragRemovesWhatItPasses) {
  fridge_->selected = true;
  fridge_->clothesPrebasID = 4;  // counted everywhere, so the counts can be seen to stay
  // Short holds that place one copy each, two grid steps apart so that they do not overlap.
  Hold(Vec3(-0.8f, 1.0f, -0.01f), 0.1);
  test::RunSeconds(*world_, 0.5);
  // The first copy switched the holder off; without this the second hold would find nothing to
  // place on.
  At("Compartment/Holder").GetComponent<BoxCollider>()->SetEnabled(true);
  Hold(Vec3(0.0f, 1.0f, -0.01f), 0.1);
  test::RunSeconds(*world_, 0.5);
  ASSERT_EQ(Placed().size(), 2u);
  const int counted = fridge_->dressInt;

  fridge_->destroyActive = true;
  BoxCollider& holder = *At("Compartment/Holder").GetComponent<BoxCollider>();
  // Switched on again so that the hold really meets a holder, and remove mode is what stops the
  // copy.
  holder.SetEnabled(true);
  Hold(kOnHolder, 1.0);
  EXPECT_EQ(Placed().size(), 2u);
  EXPECT_EQ(fridge_->dressInt, counted);

  // A drag across both placed dresses, with the holder in front of them off again.
  holder.SetEnabled(false);
  // The points are gathered before the drag, because the first removal would change the list being
  // read. The offset of 0.35 aims at the upper part of each dress.
  std::vector<Vec3> stems;
  for (SceneObject* placed : Placed())
    stems.push_back(placed->transform().position() + Vec3(0.0f, 0.35f, 0.0f));
  input().PointerDown(Screen(stems[0]));
  test::RunFrames(*world_, 3);
  // The finger moves without being lifted, so the second dress is removed by the drag and not by a
  // press of its own.
  input().PointerMove(Screen(stems[1]));
  test::RunFrames(*world_, 3);
  input().PointerUp(Screen(stems[1]));
  test::RunFrames(*world_, 2);
  EXPECT_TRUE(Placed().empty());
  EXPECT_EQ(fridge_->dressInt, counted);
  EXPECT_TRUE(fridge_->newaddedObject.empty());
}

TEST_F(WardrobeScene, AnOverlappingCopyFlashesTheWarningAndVanishesKeepingItsCount) {
  fridge_->selected = true;
  fridge_->clothesPrebasID = 4;  // a dress, put on the grid beside the wall
  bool flashed = false;
  input().PointerDown(Screen(kBesideTheWall));
  SceneObject* copy = nullptr;
  for (int frame = 0; frame < 30; ++frame) {  // the finger stays down past the copy's showing
    test::RunFrames(*world_, 1);
    // Keeps the first copy. The held finger may make more, and newMilk would then point to a later
    // one.
    if (!copy && fridge_->newMilk) copy = fridge_->newMilk.get();
    if (!copy) continue;
    const Renderer* own = copy->GetComponent<Renderer>();
    // Latched, since the warning material is shown for a short time and is gone again by the time
    // the finger lifts.
    flashed = flashed || (own->enabled() && own->sharedMaterial(0).name() == "Materials/Warning");
  }
  input().PointerUp(Screen(kBesideTheWall));
  test::RunFrames(*world_, 1);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(flashed);
  EXPECT_TRUE(copy->GetComponent<ClothesCollider>()->rejected());
  // A rejected copy stays in the world with its renderers and collider off, which is why its
  // pointer can still be read here.
  EXPECT_FALSE(copy->GetComponent<Renderer>()->enabled());
  EXPECT_FALSE(copy->GetComponent<BoxCollider>()->enabled());
  EXPECT_FALSE(copy->children()[0]->GetComponent<Renderer>()->enabled());
  for (const Ref<SceneObject>& recent : fridge_->newaddedObject) EXPECT_NE(recent.get(), copy);
  EXPECT_GE(fridge_->dressInt, 1);  // counted before it was judged
  EXPECT_TRUE(copy->children()[1]->shown());
}

TEST_F(WardrobeScene, AnAcceptedCopyShowsItsMeshAndTheNextOneOnTheSameSpotIsRejected) {
  fridge_->selected = true;
  fridge_->clothesPrebasID = 4;
  // Half a second of holding leaves time for a second copy, which snaps to the same spot as the
  // first.
  Hold(kOnHolder, 0.5);
  test::RunSeconds(*world_, 0.5);
  ASSERT_GE(fridge_->lateObject.size(), 1u);
  const SceneObject& first = *fridge_->lateObject.front();
  EXPECT_TRUE(first.GetComponent<ClothesCollider>()->lateObject);
  EXPECT_TRUE(first.children()[0]->GetComponent<Renderer>()->enabled());
  EXPECT_TRUE(first.children()[1]->shown());  // counted
  // newMilk is the latest copy made, while the front of lateObject is the earliest one accepted.
  const SceneObject& second = *fridge_->newMilk;
  EXPECT_TRUE(second.GetComponent<ClothesCollider>()->rejected());
}

TEST_F(WardrobeScene, SceneDataPastTheGamesLimitsSkipsTheStepWithALogLine) {
  fridge_->selected = true;
  world_->Destroy(*At("Drawer").GetComponent<BoxScr>());
  // Lets the removal of the component take effect before the drawer is touched.
  test::RunFrames(*world_, 1);
  Tap(Front("Drawer"));
  fridge_->clothesPrebasID = 9;  // a belt, counted against a list the scene does not have
  Hold(kOnHolder, 0.3);
  test::RunSeconds(*world_, 1.0);
  const std::string log = test::LogText(world_->log());
  EXPECT_NE(log.find("WARDROBE: Director: Drawer has no BoxScr"), std::string::npos) << log;
  EXPECT_NE(log.find("WARDROBE: Director: l3BeltObject has no entry 0 to hide"), std::string::npos);
  // The hold of 0.3 seconds gives two copies. The missing list costs just the step of hiding a
  // loose belt, and both counts still rise.
  EXPECT_EQ(fridge_->beltCount, 2);  // placed and counted all the same
  EXPECT_EQ(fridge_->dressInt, 2);
}

}  // namespace
}  // namespace zarq
