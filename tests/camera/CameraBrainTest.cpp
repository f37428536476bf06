// The camera brain: which virtual camera is live, how the main camera blends to it, and
// what the game's blend replacement before a switch does.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Screen.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// Drives a CameraBrain inside a real World stepped at 60 frames a second, and checks which view
// goes live and where the main camera ends up. The fixture builds the screen, the director and a
// tagged main camera. Tests add virtual cameras to it, switch by showing, hiding, disabling or
// destroying them, then step frames and read the camera's transform, the brain's fields or the
// director's report. The brain reacts when a frame is stepped, so a change has to be followed by a
// step before it can be checked. The frame that sees a switch starts its blend at progress 0, so
// the frame counts are one more than the blend time checked.
constexpr double kFrame = 1.0 / 60.0;

class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() {
    world.AddService<Screen>(1080, 1920);
    director = &world.AddService<CameraDirector>();
    SceneObject& main = world.CreateObject("MainCamera");
    main.tag = "MainCamera";
    camera = &main.AddComponent<Camera>();
    brain = &main.AddComponent<CameraBrain>();
  }

  // Among equal priorities the last one shown wins, so the order of View calls matters to a test:
  // with the default priority, a later call takes over from an earlier one. A view that must wait
  // for its turn is made with shown false and shown later through its object.
  VirtualCamera& View(const std::string& name, Vec3 position, float fov = 60.0f, int priority = 10,
                      bool shown = true) {
    SceneObject& object = world.CreateObject(name);
    object.transform().SetPosition(position);
    VirtualCamera& view = object.AddComponent<VirtualCamera>();
    view.fieldOfView = fov;
    view.priority = priority;
    object.SetShown(shown);
    return view;
  }

  void Frames(int count) { test::RunFrames(world, count, kFrame); }

  Vec3 cameraPosition() const { return camera->transform().position(); }

  World world;
  CameraDirector* director = nullptr;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, TheLiveViewIsTheShownOneOfHighestPriorityAndOfEqualOnesTheLastShown) {
  // With a cut, one frame is enough to put the camera on the new view, so the position can be
  // checked straight after a switch.
  brain->defaultBlend.style = CameraBlendStyle::Cut;
  VirtualCamera& low = View("Low", {1, 0, 0}, 60, 5);
  // Hidden from the start, so its priority of 20 must not count yet. The choice is then between 5,
  // 10 and 10, and the later of the two tens wins.
  VirtualCamera& high = View("High", {2, 0, 0}, 60, 20, false);
  VirtualCamera& first = View("First", {3, 0, 0}, 60, 10);
  VirtualCamera& second = View("Second", {4, 0, 0}, 60, 10);
  Frames(1);
  EXPECT_EQ(brain->liveCamera, "Second");
  EXPECT_EQ(cameraPosition(), Vec3(4, 0, 0));

  // Shown again, the first one is the newest of the two.
  first.object().SetShown(false);
  // Hidden and shown with no frame between, so the order has to come from the act of showing. A
  // comparison of visibility from one frame to the next would see no change here.
  first.object().SetShown(true);
  Frames(1);
  EXPECT_EQ(brain->liveView(), &first);

  high.object().SetShown(true);
  Frames(1);
  EXPECT_EQ(brain->liveView(), &high);

  // A disabled component or a hidden parent takes a view out as hiding it does.
  high.SetEnabled(false);
  // With High disabled and First hidden, Second is the only view left at priority 10. Low, at 5,
  // gets its turn once Second is hidden too.
  first.object().SetShown(false);
  Frames(1);
  EXPECT_EQ(brain->liveView(), &second);
  second.object().SetShown(false);
  Frames(1);
  EXPECT_EQ(brain->liveView(), &low);
}

TEST_F(CameraBrainTest, WithoutALiveViewTheCameraIsLeftAlone) {
  camera->transform().SetPosition({7, 8, 9});
  camera->fieldOfView = 35.0f;
  VirtualCamera& view = View("View", {1, 2, 3}, 50, 10, false);
  Frames(3);
  EXPECT_EQ(cameraPosition(), Vec3(7, 8, 9));
  EXPECT_EQ(camera->fieldOfView, 35.0f);
  EXPECT_EQ(brain->liveCamera, "");

  // The first view cuts in: there is no previous view to blend from.
  view.object().SetShown(true);
  Frames(1);
  EXPECT_EQ(cameraPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(camera->fieldOfView, 50.0f);
  EXPECT_FALSE(brain->blending);

  view.object().SetShown(false);
  // Moved by hand after the only view is hidden. If the brain still applied the last view, the
  // camera would be back at (1, 2, 3) after these frames.
  camera->transform().SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(cameraPosition(), Vec3(0, 0, 0));
}

TEST_F(CameraBrainTest, ABlendMovesPoseAndFieldOfViewAlongItsCurve) {
  struct Case {
    const char* name;
    CameraBlendStyle style;
    std::vector<Vec2> curve;
    int frames;      // after the switch, of a one-second blend
    float expected;  // how far toward the new view
  };
  // The expected shares follow from progress u = frames / 60. Ease-in-out at u = 0.25 gives 3 *
  // 0.0625 - 2 * 0.015625 = 0.15625. The custom curve at 0.25 is halfway along its first segment,
  // from 0 to 0.8, hence 0.4. At u = 0.5 linear and ease-in-out agree, so the case without points
  // does not tell which of them stands in.
  const Case cases[] = {
      {"cut", CameraBlendStyle::Cut, {}, 0, 1.0f},
      {"linear midpoint", CameraBlendStyle::Linear, {}, 30, 0.5f},
      {"linear quarter", CameraBlendStyle::Linear, {}, 15, 0.25f},
      {"ease-in-out quarter", CameraBlendStyle::EaseInOut, {}, 15, 0.15625f},
      {"ease-in-out midpoint", CameraBlendStyle::EaseInOut, {}, 30, 0.5f},
      {"custom curve", CameraBlendStyle::Custom, {{0, 0}, {0.5f, 0.8f}, {1, 1}}, 15, 0.4f},
      {"custom curve knee", CameraBlendStyle::Custom, {{0, 0}, {0.5f, 0.8f}, {1, 1}}, 30, 0.8f},
      {"custom curve without points", CameraBlendStyle::Custom, {}, 30, 0.5f},
      {"over", CameraBlendStyle::Linear, {}, 60, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so that no live view or running blend carries over from the
    // case before.
    World fresh;
    fresh.AddService<Screen>(1080, 1920);
    fresh.AddService<CameraDirector>();
    SceneObject& main = fresh.CreateObject("MainCamera");
    Camera& lens = main.AddComponent<Camera>();
    CameraBrain& blender = main.AddComponent<CameraBrain>();
    SceneObject& from = fresh.CreateObject("From");
    from.AddComponent<VirtualCamera>().fieldOfView = 60.0f;
    SceneObject& to = fresh.CreateObject("To");
    to.transform().SetPosition({10, 0, 0});
    to.transform().SetEulerAngles({0, 90, 0});
    to.AddComponent<VirtualCamera>().fieldOfView = 40.0f;
    to.SetShown(false);
    // Makes From live before the blend is set. Without a previous view, To would cut in and there
    // would be nothing to blend.
    fresh.Step(kFrame);
    ASSERT_EQ(blender.liveCamera, "From");

    blender.defaultBlend = {c.style, 1.0f, c.curve};
    to.SetShown(true);
    // Runs frames + 1 steps: the first sees the switch and stands at progress 0, the rest advance
    // it. For 15 frames that is 16 steps and a progress of 15 / 60 = 0.25. The cut needs just the
    // first step.
    for (int i = 0; i <= c.frames; ++i) fresh.Step(kFrame);
    // At a share of 0.25 the camera stands at x = 2.5, with a field of view of 55 and a yaw of
    // 22.5 degrees.
    EXPECT_NEAR(main.transform().position().x, 10.0f * c.expected, 1e-3f);
    EXPECT_NEAR(lens.fieldOfView, 60.0f - 20.0f * c.expected, 1e-3f);
    EXPECT_NEAR(main.transform().eulerAngles().y, 90.0f * c.expected, 0.05f);
    EXPECT_EQ(blender.blending, c.expected < 1.0f);
  }
}

TEST_F(CameraBrainTest, TheBlendInForceIsRecordedAndASecondSwitchCarriesOnFromTheMix) {
  View("A", {0, 0, 0});
  VirtualCamera& b = View("B", {10, 0, 0}, 60, 10, false);
  VirtualCamera& c = View("C", {10, 10, 0}, 60, 10, false);
  Frames(1);
  brain->defaultBlend = {CameraBlendStyle::Linear, 2.0f, {}};
  b.object().SetShown(true);
  // One frame starts the blend and 60 more cover one of its two seconds, so progress is 0.5 and x
  // is 5.
  Frames(61);
  ASSERT_TRUE(brain->blending);
  EXPECT_EQ(brain->blend.from, "A");
  EXPECT_EQ(brain->blend.to, "B");
  EXPECT_EQ(brain->blend.style, CameraBlendStyle::Linear);
  EXPECT_NEAR(brain->blend.progress, 0.5f, 1e-4f);
  EXPECT_NEAR(cameraPosition().x, 5.0f, 1e-3f);

  const nlohmann::ordered_json report = director->Report(world);
  EXPECT_EQ(report["live"], "B");
  EXPECT_EQ(report["blend"]["from"], "A");
  EXPECT_EQ(report["blend"]["style"], "Linear");
  EXPECT_EQ(report["blend"]["progress"], 0.5);
  EXPECT_EQ(report["fieldOfView"], 60);
  EXPECT_EQ(report["timeScale"], 1);

  // Halfway to B, C takes over: the camera does not jump back to A or on to B.
  c.object().SetShown(true);
  // The new blend is at progress 0 here, so the camera must stand exactly where the mix was. Had
  // the old blend moved on for another frame, x would be 61 / 120 of 10, about 5.083, outside the
  // tolerance. The recorded name is B, the last live view, although the pose blended from is the
  // mix.
  Frames(1);
  EXPECT_EQ(brain->blend.from, "B");
  EXPECT_NEAR(cameraPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(cameraPosition().y, 0.0f, 1e-3f);
  // These 120 frames are the full two seconds of the second blend, so the camera lands on C and
  // the report's blend turns null.
  Frames(120);
  EXPECT_FALSE(brain->blending);
  EXPECT_EQ(cameraPosition(), Vec3(10, 10, 0));
  EXPECT_EQ(director->Report(world)["blend"], nullptr);
}

TEST_F(CameraBrainTest, TheBlendIsTheDefaultAtTheMomentOfTheSwitch) {
  // The level copies its own blend into the brain before each switch it makes.
  VirtualCamera& game = View("GameCam", {0, 0, 0});
  VirtualCamera& success = View("OnSuccessCam", {0, 0, 10}, 60, 10, false);
  Frames(1);
  brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f, {}};
  // Both changes fall between two frames, so the brain goes from one view straight to the other
  // and never sees a moment without a view.
  game.object().SetShown(false);
  success.object().SetShown(true);
  // Changed again within the frame: the switch is seen, and blended, in the camera phase.
  brain->defaultBlend = {CameraBlendStyle::Linear, 0.5f, {}};
  // One frame starts the half-second blend and 15 of its 30 follow, which puts z at 5. Had the
  // brain taken the cut that was set first, z would already be 10.
  Frames(16);
  EXPECT_TRUE(brain->blending);
  EXPECT_NEAR(cameraPosition().z, 5.0f, 1e-3f);

  // Replacing it during a blend leaves the blend in force alone.
  brain->defaultBlend = {CameraBlendStyle::Cut, 0.0f, {}};
  Frames(1);
  EXPECT_TRUE(brain->blending);
  // With the frame before, 36 frames have passed since the blend began, more than the 30 it needs.
  Frames(20);
  EXPECT_EQ(cameraPosition(), Vec3(0, 0, 10));

  success.object().SetShown(false);
  game.object().SetShown(true);
  Frames(1);
  EXPECT_EQ(cameraPosition(), Vec3(0, 0, 0));  // the cut now in force
}

TEST_F(CameraBrainTest, ABlendRunsInGameTime) {
  View("A", {0, 0, 0});
  VirtualCamera& b = View("B", {10, 0, 0}, 60, 10, false);
  Frames(1);
  brain->defaultBlend = {CameraBlendStyle::Linear, 1.0f, {}};
  b.object().SetShown(true);
  // Starts the blend at progress 0 while time still runs, so that the pause falls inside a running
  // blend.
  Frames(1);
  world.time().SetTimeScale(0.0f);
  Frames(30);
  EXPECT_NEAR(cameraPosition().x, 0.0f, 1e-4f);
  EXPECT_EQ(director->Report(world)["timeScale"], 0);
  world.time().SetTimeScale(0.5f);
  // At half speed 60 frames make half a second of game time, half of the one-second blend. The 30
  // paused frames add nothing.
  Frames(60);
  EXPECT_NEAR(cameraPosition().x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(brain->timeScale, 0.5f);
}

TEST_F(CameraBrainTest, AViewAimsAtItsLookAtTargetAndStandsOnItsFollowTarget) {
  brain->defaultBlend.style = CameraBlendStyle::Cut;
  VirtualCamera& view = View("View", {0, 0, 0});
  SceneObject& target = world.CreateObject("Target");
  target.transform().SetPosition({10, 0, 10});
  SceneObject& mount = world.CreateObject("Mount");
  mount.transform().SetPosition({0, 0, 10});
  view.lookAt = Ref<SceneObject>(target);
  Frames(1);
  // From the origin, the target at (10, 0, 10) lies 45 degrees to the right of +z.
  EXPECT_NEAR(camera->transform().eulerAngles().y, 45.0f, 1e-3f);
  view.follow = Ref<SceneObject>(mount);
  // The follow target moves the view to (0, 0, 10), from where the look-at target lies straight
  // along +x, a yaw of 90. The aim therefore has to be worked out from the position after
  // following. Taken from the old position it would still be 45.
  Frames(1);
  EXPECT_EQ(cameraPosition(), Vec3(0, 0, 10));
  EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(CameraBrainTest, DestroyedViewsLeaveTheChoice) {
  brain->defaultBlend.style = CameraBlendStyle::Cut;
  View("Stays", {1, 0, 0});
  VirtualCamera& gone = View("Gone", {2, 0, 0}, 60, 50);
  Frames(1);
  EXPECT_EQ(brain->liveCamera, "Gone");
  // The destroyed view was the live one, so the brain has to let go of it and fall back to the
  // lower priority. The reference gone must not be used past this point.
  world.Destroy(gone.object());
  Frames(2);
  EXPECT_EQ(brain->liveCamera, "Stays");
  EXPECT_EQ(cameraPosition(), Vec3(1, 0, 0));
}

}  // namespace
}  // namespace zarq
