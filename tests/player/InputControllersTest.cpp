// The controllers on small scenes: world-mode running speed, the joystick's drag mode, the
// force pushers and the trailing body.
#include <gtest/gtest.h>

#include "engine/animation/SplineFollower.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/render/Screen.h"
#include "level/GameManager.h"
#include "player/DragController.h"
#include "player/MouseDrag.h"
#include "player/SwipeController.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// A level director that never runs its level start: it only holds the shared flags.
GameManager& QuietDirector(World& world) {
  // Staging lets the component be added and disabled before GoLive brings the object into the
  // running world. In this order the level start finds it already off.
  SceneObject& holder = world.CreateStagedObject("GameManager");
  holder.AddComponent<GameManager>().SetEnabled(false);
  world.GoLive(holder);
  return *holder.GetComponent<GameManager>();
}

TEST(InputWorldMode, RunsAboutEightUnitsASecondAtThirtyAndSixtyFramesPerSecond) {
  // Both rates run one second of game time, fps steps of 1 / fps, so a speed applied per frame
  // without its length would give about twice the distance at 60.
  for (const int fps : {30, 60}) {
    SCOPED_TRACE(fps);
    World world;
    GameManager& director = QuietDirector(world);
    // Set by hand, as this world has no Input service that could start the run.
    director._playerInput = true;
    auto& swipe = world.CreateObject("Runner").AddComponent<SwipeController>();
    world.Step(1.0 / fps);  // first enabled: finds its collaborators
    // Assigned after the first step, so the director used here doesn't depend on what that lookup
    // found.
    swipe._gameManager = Ref<GameManager>(director);
    const float start = swipe.transform().position().z;
    for (int i = 0; i < fps; ++i) world.Step(1.0 / fps);
    EXPECT_NEAR(swipe.transform().position().z - start, 8.06f, 0.01f);
    EXPECT_FLOAT_EQ(swipe.xpos.z, 1.0f);  // the steering vector is kept within length 1

    // Halves the speed, 8.06 / 2 = 4.03, measured from where the first second ended.
    swipe._moveForwardSpeedDivider = 2.0f;
    const float halfway = swipe.transform().position().z;
    for (int i = 0; i < fps; ++i) world.Step(1.0 / fps);
    EXPECT_NEAR(swipe.transform().position().z - halfway, 4.03f, 0.01f);
  }
}

// A runner under a standing carrier, with a joystick and no swipe controller, so the joystick
// alone steers. The runner is the carrier's child: its local x is the sideways place, whatever the
// track does.
class InputDragMode : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.AddService<Input>();
    director_ = &QuietDirector(world_);
    world_.CreateObject("Joystick").AddComponent<Joystick>();
    SceneObject& carrier = world_.CreateObject("Carrier");
    track_ = &carrier.AddComponent<SplineFollower>();
    // Off from the start, so that finding it on later shows the controller started the track.
    track_->follow = false;
    SceneObject& runner = world_.CreateObject("Runner", &carrier);
    player_ = &runner.AddComponent<ZarqPlayerController>();
    player_->trackFollower = Ref<SplineFollower>(*track_);
    drag_ = &runner.AddComponent<DragController>();
    world_.Step(1.0 / 60.0);
    drag_->_gameManager = Ref<GameManager>(*director_);
  }
  void Frames(int count) { test::RunFrames(world_, count, 1.0 / 60.0); }
  Input& input() { return world_.service<Input>(); }
  float RunnerX() const { return drag_->transform().localPosition.x; }

  World world_;
  GameManager* director_ = nullptr;
  SplineFollower* track_ = nullptr;
  ZarqPlayerController* player_ = nullptr;
  DragController* drag_ = nullptr;
};

TEST_F(InputDragMode, TheFirstPushStartsTheTrackAndTheHandleSteersLikeASwipe) {
  input().PointerDown({500.0f, 500.0f});
  Frames(1);
  input().PointerMove({530.0f, 500.0f});  // 0.3 of the handle's range: h² = 0.09
  Frames(3);
  EXPECT_FALSE(director_->_playerInput);
  EXPECT_FALSE(track_->follow);
  EXPECT_FLOAT_EQ(RunnerX(), 0.0f);

  input().PointerMove({549.0f, 500.0f});  // h = 0.49, h² above 0.1
  Frames(1);
  EXPECT_FALSE(director_->_playerInput);  // judged on the previous frame's reading
  Frames(1);
  EXPECT_TRUE(director_->_playerInput);
  EXPECT_TRUE(track_->follow);
  // Two seconds are enough for the runner to settle on its target of 0.5.
  Frames(120);
  EXPECT_NEAR(RunnerX(), 49.0f / 98.0f, 1e-3f);

  input().PointerMove({600.0f, 500.0f});  // the handle stops at its range: 100 pixels
  Frames(120);
  EXPECT_NEAR(RunnerX(), 100.0f / 98.0f, 1e-3f);
}

// The first push aims at 100 / 98 = 1.02. The second starts there and would reach 2.04, so it is
// cut to 1.45, and the third cannot add more.
TEST_F(InputDragMode, PushesAddUpFromWhereTheRunnerIsAndStayWithinTheClamp) {
  for (int push = 0; push < 3; ++push) {
    input().PointerDown({500.0f, 500.0f});
    Frames(1);
    input().PointerMove({600.0f, 500.0f});
    Frames(120);
    input().PointerUp({600.0f, 500.0f});
    // A pause with the finger up, so the next press begins a new push from the runner's settled
    // place.
    Frames(30);
  }
  EXPECT_NEAR(RunnerX(), 1.45f, 1e-3f);
  EXPECT_FLOAT_EQ(drag_->_characterTargetPosX, 1.45f);
}

TEST_F(InputDragMode, WithASwipeControllerTheJoystickOnlyStartsInput) {
  drag_->object().AddComponent<SwipeController>();
  Frames(1);
  input().PointerDown({500.0f, 500.0f});
  Frames(1);
  // x gives only 0.1² = 0.01, below the threshold of 0.1. Together with 0.6 upwards the squared
  // length is 0.37, which starts input while the sideways target stays at 0.
  input().PointerMove({510.0f, 560.0f});  // mostly up: little finger travel along x
  Frames(3);
  EXPECT_TRUE(director_->_playerInput);
  EXPECT_FALSE(track_->follow);  // the swipe controller starts the track on a real swipe
  EXPECT_FLOAT_EQ(drag_->_characterTargetPosX, 0.0f);
}

TEST_F(InputDragMode, NothingHappensOnceTheLevelIsFinished) {
  director_->levelFinished = true;
  input().PointerDown({500.0f, 500.0f});
  Frames(1);
  input().PointerMove({600.0f, 500.0f});
  Frames(5);
  EXPECT_FALSE(director_->_playerInput);
  // The full push would read well above zero, so the handle isn't even read after the finish.
  EXPECT_FLOAT_EQ(drag_->_magnitude, 0.0f);
}

TEST(InputMouseDrag, ADraggedObjectStaysInsideItsBoxAndTurnsInRotateMode) {
  World world;
  world.AddService<Input>();
  world.AddService<Screen>(1080, 1920);
  SceneObject& camera = world.CreateObject("Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0.0f, 2.0f, -10.0f});
  SceneObject& dragged = world.CreateObject("Item");
  dragged.transform().SetPosition({0.0f, 2.0f, 0.0f});
  auto& drag = dragged.AddComponent<MouseDrag>();
  Input& input = world.service<Input>();
  // The area spans the whole screen in pixels, so the press and every pointer place below fall on
  // the object.
  input.SetDragArea(dragged, {{0.0f, 0.0f}, {1080.0f, 1920.0f}});
  world.Step(1.0 / 60.0);

  struct Case {
    Vec2 pointer;
    Vec2 expected;
  };
  // The screen's centre looks straight at the object, which shares the camera's x and y, so it is
  // grabbed without a jump.
  input.PointerDown({540.0f, 960.0f});
  world.Step(1.0 / 60.0);
  // The corners land on the box's limits, x from -1.38 to 0.92 and y from 1.3 to 3. Going back to
  // the centre gives (0, 2) again, so clamping leaves no lasting offset.
  for (const Case c : {Case{{0.0f, 0.0f}, {-1.38f, 1.3f}}, Case{{1080.0f, 1920.0f}, {0.92f, 3.0f}},
                       Case{{540.0f, 960.0f}, {0.0f, 2.0f}}}) {
    input.PointerMove(c.pointer);
    world.Step(1.0 / 60.0);
    const Vec3 at = dragged.transform().position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
  }

  input.KeyEvent("E", true);
  world.Step(1.0 / 60.0);
  EXPECT_TRUE(MouseDrag::Rotate);
  EXPECT_FALSE(MouseDrag::Translate);
  // The same kind of travel that moved the object now turns it and leaves its x alone.
  input.PointerMove({640.0f, 960.0f});
  world.Step(1.0 / 60.0);
  EXPECT_NEAR(dragged.transform().position().x, 0.0f, 1e-4f);
  EXPECT_GT(glm::abs(dragged.transform().eulerAngles().y - 0.0f), 1.0f);
  // Both flags are static and outlive this world, so they are put back for tests that run later in
  // the same process.
  MouseDrag::Translate = true;
  MouseDrag::Rotate = false;
  drag.snapped = true;
}

}  // namespace
}  // namespace zarq
