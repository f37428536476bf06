// The gesture-driven stocking controller: a drag marks the level as started only past its
// distance, and a drawer it closes ends at its own closed x.
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "level/GameManager.h"
#include "minigames/BoxScr.h"
#include "minigames/DraggableController.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Drives the controller through pointer input alone: points are given in screen pixels, frames are
// stepped between the events, and the results are read from the game manager's flag or the
// drawer's transform. SetUp builds the whole scene, so calling it again gives a fresh level.
class DraggableScene : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = test::StartScene("wardrobe", "Draggable");
    manager_ = world_->FindFirst<GameManager>();
    ASSERT_NE(manager_, nullptr);
    ASSERT_NE(world_->FindFirst<DraggableController>(), nullptr);
  }
  Input& input() const { return world_->service<Input>(); }
  // Aims half a unit in front of the object's centre, then drops the depth, as the pointer needs
  // just x and y.
  Vec2 ScreenOf(const std::string& path) const {
    const Vec3 at = test::At(*world_, path).transform().position() - Vec3(0.0f, 0.0f, 0.5f);
    const Vec3 screen = Camera::Main(*world_)->WorldToScreenPoint(at);
    return Vec2(screen.x, screen.y);
  }
  void Tap(Vec2 at) {
    // Frames pass between press and release so that both are seen as separate events.
    input().PointerDown(at);
    test::RunFrames(*world_, 2);
    input().PointerUp(at);
    test::RunFrames(*world_, 1);
  }

  std::unique_ptr<World> world_;
  GameManager* manager_ = nullptr;
};

TEST_F(DraggableScene, ADragMarksTheLevelStartedOnlyPastTwentyPixels) {
  struct Case {
    float pixels;
    bool started;
  };
  // Exactly 20 pixels is not enough, 21 is. The -21 row shows that a drag to the left counts by
  // its length.
  for (const Case drag : {Case{20.0f, false}, Case{21.0f, true}, Case{-21.0f, true}}) {
    SCOPED_TRACE(drag.pixels);
    // The flag set by one drag must not carry into the next row.
    SetUp();
    input().PointerDown(Vec2(300.0f, 300.0f));
    test::RunFrames(*world_, 1);
    input().PointerMove(Vec2(300.0f + drag.pixels, 300.0f));
    test::RunFrames(*world_, 2);
    input().PointerUp(Vec2(300.0f + drag.pixels, 300.0f));
    test::RunFrames(*world_, 1);
    EXPECT_EQ(manager_->_playerInput, drag.started);
  }
}

TEST_F(DraggableScene, ADrawerItClosesEndsAtItsOwnClosedX) {
  SceneObject& drawer = test::At(*world_, "Drawer");
  Tap(ScreenOf("Drawer"));
  test::RunSeconds(*world_, 1.7);
  ASSERT_TRUE(drawer.GetComponent<BoxScr>()->IsOpen);
  EXPECT_FLOAT_EQ(drawer.transform().localPosition.z, -1.35f);
  // The screen point is worked out again because the open drawer has moved 1.35 units toward the
  // camera.
  Tap(ScreenOf("Drawer"));
  test::RunSeconds(*world_, 1.4);
  EXPECT_FALSE(drawer.GetComponent<BoxScr>()->IsOpen);
  EXPECT_FLOAT_EQ(drawer.transform().localPosition.x, 0.119913f);
  EXPECT_FLOAT_EQ(drawer.transform().localPosition.z, -1.35f);  // left where it opened to
}

}  // namespace
}  // namespace zarq
