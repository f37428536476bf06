// The done button's closing of the compartment whose view is shown, on a fixture scene whose
// doors, drawers and pull-out shelves all stand open: every row that names the view runs, the
// floor units close drawer after drawer, and a view that names nothing closes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "minigames/BoxScr.h"
#include "minigames/FridgeScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"
#include "tests/support/LogText.h"
#include "tests/support/Maths.h"

namespace zarq {
namespace {

// Replays the closing that follows a shown view without pressing any button: it points the level
// manager at a camera, calls the fridge's closing method directly, steps simulated time and reads
// door angles, drawer positions and open flags. Start must run before the other helpers, because
// the world and both component pointers are empty until then. Building the scene there and not in
// SetUp lets a table-driven test begin again from open compartments for each row.
class ClosingScene : public ::testing::Test {
 public:
  // Replaces the world, which destroys the one from an earlier call, so both raw pointers are
  // looked up again at once. A failing ASSERT here leaves Start only; the calling test carries on.
  void Start() {
    world_ = test::StartScene("wardrobe", "Closing");
    fridge_ = world_->FindFirst<FridgeScript>();
    levels_ = world_->FindFirst<LevelManagerSimple>();
    ASSERT_NE(fridge_, nullptr);
    ASSERT_NE(levels_, nullptr);
    ASSERT_EQ(fridge_->_gameManager.get(), world_->FindFirst<GameManager>());  // set up by it
  }
  // Closes what the view at `view` showed; `touched` is the flag the player touched last.
  void Close(const std::string& view, const std::string& touched = "") {
    // The closing picks its compartment from this field, so it must be set before CompletedCamVoid
    // runs. An empty `touched` leaves boxScr as the scene set it.
    levels_->changeCam = Ref<VirtualCamera>(At(view).GetComponent<VirtualCamera>());
    if (!touched.empty()) fridge_->boxScr = Ref<BoxScr>(At(touched).GetComponent<BoxScr>());
    fridge_->CompletedCamVoid();
  }
  SceneObject& At(const std::string& path) const { return test::At(*world_, path); }
  // Measured as a gap between angles, since one yaw can read as -90 or as 270. The tenth of a
  // degree absorbs rounding in the rotation.
  bool Shut(const std::string& door) const {
    return std::fabs(test::AngleGap(At(door).transform().localEulerAngles().y, -90.0f)) < 0.1f;
  }
  bool Open(const std::string& path) const { return At(path).GetComponent<BoxScr>()->IsOpen; }
  // Compared exactly: a drawer has to finish on 0, so one that is still gliding the last bit does
  // not count as home.
  bool Home(const std::string& drawer) const {
    return At(drawer).transform().localPosition.z == 0.0f;
  }

  std::unique_ptr<World> world_;
  FridgeScript* fridge_ = nullptr;
  LevelManagerSimple* levels_ = nullptr;
};

// What one view must have closed. The flag list can be shorter than the door list: the Shelf34 row
// shuts two doors but expects a cleared flag just for Shelf3, the one touched.
struct CloseCase {
  std::string view;
  std::string touched;
  std::vector<std::string> shutDoors;
  std::vector<std::string> homeDrawers;
  std::vector<std::string> closedFlags;
};

TEST_F(ClosingScene, EachViewClosesItsCompartment) {
  const std::vector<CloseCase> cases = {
      {"Cams/Long", "", {"Doors/LongR", "Doors/LongL"}, {}, {"Doors/LongR", "Doors/LongL"}},
      {"Cams/Half", "", {"Doors/HalfR", "Doors/HalfL"}, {}, {"Doors/HalfR", "Doors/HalfL"}},
      {"Cams/Jean", "", {"Doors/JeanR", "Doors/JeanL"}, {}, {"Doors/JeanR", "Doors/JeanL"}},
      {"Cams/Shelf", "Doors/Shelf", {"Doors/Shelf"}, {}, {"Doors/Shelf"}},
      {"Cams/Shelf2", "Doors/Shelf2", {"Doors/Shelf2"}, {}, {"Doors/Shelf2"}},
      // Two view fields that are one camera close two compartments.
      {"Cams/Shelf34", "Doors/Shelf3", {"Doors/Shelf3", "Doors/Shelf4"}, {}, {"Doors/Shelf3"}},
      {"Cams/Small", "Small/Top", {"Small/Door"}, {"Small/Top", "Small/Bottom"}, {"Small/Top"}},
      {"Cams/GroundRight",
       "GroundRight/D0",
       {"GroundRight/Door"},
       {"GroundRight/D0", "GroundRight/D2", "GroundRight/D3", "GroundRight/D4"},
       {"GroundRight/D0"}},
  };
  for (const CloseCase& row : cases) {
    SCOPED_TRACE(row.view);
    // A fresh scene for each row; otherwise a compartment shut by an earlier row would still be
    // shut here and prove nothing.
    Start();
    Close(row.view, row.touched);
    // Long enough for the slowest rows, where several drawers close in turn before the door.
    test::RunSeconds(*world_, 6.0);
    for (const std::string& door : row.shutDoors) EXPECT_TRUE(Shut(door)) << door;
    for (const std::string& drawer : row.homeDrawers) EXPECT_TRUE(Home(drawer)) << drawer;
    for (const std::string& flag : row.closedFlags) EXPECT_FALSE(Open(flag)) << flag;
    // The right long door stands for the untouched compartments: it must still be open after each
    // row except the one that closes it.
    EXPECT_FALSE(Shut("Doors/LongR") && row.view != "Cams/Long");  // nothing else moved
  }
}

TEST_F(ClosingScene, AFloorUnitClosesDrawerAfterDrawerThenItsDoorAndShelf) {
  Start();
  Close("Cams/Ground");
  // D3 has left -2 without reaching 0 and D4 has left -2 too, while D2 and D0 still read exactly
  // -2, so neither has begun.
  test::RunSeconds(*world_, 1.0);  // drawers 3 and 4 are on their way home, the rest wait
  EXPECT_LT(At("Ground/D3").transform().localPosition.z, 0.0f);
  EXPECT_GT(At("Ground/D3").transform().localPosition.z, -2.0f);
  EXPECT_GT(At("Ground/D4").transform().localPosition.z, -2.0f);
  EXPECT_EQ(At("Ground/D2").transform().localPosition.z, -2.0f);
  EXPECT_EQ(At("Ground/D0").transform().localPosition.z, -2.0f);
  // At 2.3 seconds in total D3 is home and D2 has started. D0 and the door still wait, which
  // proves the order and not just the end state.
  test::RunSeconds(*world_, 1.3);
  EXPECT_TRUE(Home("Ground/D3"));
  EXPECT_GT(At("Ground/D2").transform().localPosition.z, -2.0f);
  EXPECT_EQ(At("Ground/D0").transform().localPosition.z, -2.0f);
  EXPECT_FALSE(Shut("Ground/Door"));
  test::RunSeconds(*world_, 5.0);
  for (const char* drawer : {"Ground/D0", "Ground/D2", "Ground/D3", "Ground/D4"})
    EXPECT_TRUE(Home(drawer)) << drawer;
  EXPECT_TRUE(Shut("Ground/Door"));
  // Closed does not mean zero for the pull-out shelf: it rests at z -0.59, turned to 270 degrees.
  EXPECT_FLOAT_EQ(At("Ground/PullOut").transform().localPosition.z, -0.59f);
  EXPECT_NEAR(test::AngleGap(At("Ground/PullOut").transform().localEulerAngles().y, 270.0f), 0.0f,
              0.1f);
}

TEST_F(ClosingScene, AViewOfNoCompartmentOrNoViewClosesNothingAndSaysSo) {
  Start();
  Close("Cams/Other");
  // Cleared by hand because Close looks a camera up by its path and so cannot stand for having no
  // view.
  levels_->changeCam = Ref<VirtualCamera>();
  fridge_->CompletedCamVoid();
  test::RunSeconds(*world_, 3.0);
  EXPECT_FALSE(Shut("Doors/LongR"));
  EXPECT_TRUE(Open("Small/Top"));
  EXPECT_NE(test::LogText(world_->log())
                .find("WARDROBE: Director: no compartment view is shown, so there is no "
                      "compartment to close"),
            std::string::npos);
}

}  // namespace
}  // namespace zarq
