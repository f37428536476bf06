// Keys, axes and the on-screen joystick as the game's controllers read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"

namespace {

using zarq::Input;
using zarq::Joystick;
using zarq::Vec2;
using zarq::World;

constexpr double kFrame = 1.0 / 60;

TEST(InputKeys, DownAndUpLastOneFrameAndHeldLastsUntilUp) {
  World world;
  Input& input = world.AddService<Input>();
  input.KeyEvent("P", true);
  // Key events are given between steps, and the step turns them into the pressed, released and
  // held state read afterwards.
  world.Step(kFrame);
  EXPECT_TRUE(input.KeyPressedThisFrame("P"));
  EXPECT_TRUE(input.KeyHeld("P"));
  EXPECT_FALSE(input.KeyPressedThisFrame("Escape"));
  world.Step(kFrame);
  EXPECT_FALSE(input.KeyPressedThisFrame("P"));
  EXPECT_TRUE(input.KeyHeld("P"));
  input.KeyEvent("P", true);  // a repeat while held is not a new press
  world.Step(kFrame);
  EXPECT_FALSE(input.KeyPressedThisFrame("P"));
  input.KeyEvent("P", false);
  world.Step(kFrame);
  EXPECT_TRUE(input.KeyReleasedThisFrame("P"));
  EXPECT_FALSE(input.KeyHeld("P"));
  world.Step(kFrame);
  EXPECT_FALSE(input.KeyReleasedThisFrame("P"));

  // Tapped between two frames: the press still shows for one frame.
  input.KeyEvent("Escape", true);
  // Both edges fall in one frame, so the key reads as pressed and released at once while never
  // reading as held.
  input.KeyEvent("Escape", false);
  world.Step(kFrame);
  EXPECT_TRUE(input.KeyPressedThisFrame("Escape"));
  EXPECT_TRUE(input.KeyReleasedThisFrame("Escape"));
  EXPECT_FALSE(input.KeyHeld("Escape"));
  world.Step(kFrame);
  EXPECT_FALSE(input.KeyPressedThisFrame("Escape"));
}

struct AxisCase {
  const char* name;
  std::vector<std::string> keys;
  // Given to both axes alike, as the part that the keys are added to.
  float set;
  float horizontal;
  float vertical;
};

TEST(InputAxes, HorizontalAndVerticalAddKeysToTheSetValueWithinOne) {
  const std::vector<AxisCase> cases = {
      {"nothing", {}, 0.0f, 0.0f, 0.0f},
      {"right arrow", {"Right"}, 0.0f, 1.0f, 0.0f},
      {"A", {"A"}, 0.0f, -1.0f, 0.0f},
      {"left and right", {"Left", "D"}, 0.0f, 0.0f, 0.0f},
      {"W and down", {"W", "Down"}, 0.0f, 0.0f, 0.0f},
      {"S", {"S"}, 0.0f, 0.0f, -1.0f},
      {"set value", {}, -0.3f, -0.3f, -0.3f},
      {"set value and keys", {"Right", "Up"}, 0.5f, 1.0f, 1.0f},
      {"set value against keys", {"Left", "Down"}, 0.25f, -0.75f, -0.75f},
  };
  for (const AxisCase& c : cases) {
    // A new world for each case, since the keys pressed here are never released and would carry
    // over.
    World world;
    Input& input = world.AddService<Input>();
    for (const std::string& key : c.keys) input.KeyEvent(key, true);
    // The sum is what gets limited: 0.5 with Right held makes 1.5 and reads 1, while 0.25 with
    // Left held makes -0.75 and stays as it is.
    input.SetAxis("Horizontal", c.set);
    input.SetAxis("Vertical", c.set);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), c.horizontal) << c.name;
    EXPECT_FLOAT_EQ(input.Axis("Vertical"), c.vertical) << c.name;
  }
}

TEST(InputAxes, MouseXIsThisFramesPointerTravelInTensOfPixels) {
  World world;
  Input& input = world.AddService<Input>();
  input.PointerDown({100, 100});
  world.Step(kFrame);
  // A press only sets where the pointer is, so going down at 100,100 is no travel.
  EXPECT_EQ(input.Axis("Mouse X"), 0.0f);

  input.PointerMove({130, 90});
  // Moves within a frame add up: x goes from 100 to 160, 60 pixels or 6, and y goes from 100 by
  // way of 90 to 120, a net 20 or 2.
  input.PointerMove({160, 120});
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 6.0f);
  EXPECT_FLOAT_EQ(input.Axis("Mouse Y"), 2.0f);

  world.Step(kFrame);  // no movement
  EXPECT_EQ(input.Axis("Mouse X"), 0.0f);

  // The position of the release counts as travel too: from 160 to 140 is -20 pixels, or -2.
  input.PointerUp({140, 120});
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(input.Axis("Mouse X"), -2.0f);

  input.PointerDown({900, 120});  // a touch screen's pointer jumps; that is no travel
  // Counted as travel, the jump from 140 to 900 would read 76.
  world.Step(kFrame);
  EXPECT_EQ(input.Axis("Mouse X"), 0.0f);
}

struct StickCase {
  const char* name;
  Vec2 pointer;  // where the pointer is, having gone down at (500, 500)
  // A share of the handle's range, not pixels: with 0.2, a drag of 10,10 is about 0.14 long and
  // reads as rest.
  float deadZone;
  Vec2 expected;
};

// The stick keeps its default handleRange, and the expected values take 100 pixels as full
// deflection. Longer drags are cut to length 1 with their direction kept, so 200,-200 gives
// 0.707,-0.707. Past the dead zone the value is not rescaled: 21 pixels read 0.21.
TEST(Joystick, ReadsThePointersDragFromWhereItWentDown) {
  const std::vector<StickCase> cases = {
      {"not moved", {500, 500}, 0.0f, {0, 0}},
      {"half right", {550, 500}, 0.0f, {0.5f, 0}},
      {"full left", {400, 500}, 0.0f, {-1, 0}},
      {"past the range up", {500, 800}, 0.0f, {0, 1}},
      {"past the range diagonally", {700, 300}, 0.0f, {0.70710677f, -0.70710677f}},
      {"inside the dead zone", {510, 510}, 0.2f, {0, 0}},
      {"just out of the dead zone", {521, 500}, 0.2f, {0.21f, 0}},
  };
  for (const StickCase& c : cases) {
    World world;
    Input& input = world.AddService<Input>();
    auto& stick = world.CreateObject("Stick").AddComponent<Joystick>();
    stick.deadZone = c.deadZone;
    input.PointerDown({500, 500});
    // The press gets a frame of its own, so the stick must remember the centre from one frame to
    // the next.
    world.Step(kFrame);
    input.PointerMove(c.pointer);
    world.Step(kFrame);
    EXPECT_NEAR(stick.Horizontal(), c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(stick.Vertical(), c.expected.y, 1e-5f) << c.name;
  }
}

TEST(Joystick, CentresWhereverThePointerGoesDownAndRestsWhenUpOrInactive) {
  World world;
  Input& input = world.AddService<Input>();
  auto& stick = world.CreateObject("Stick").AddComponent<Joystick>();
  stick.handleRange = 50.0f;
  input.PointerDown({100, 100});
  // Press and move share a frame here, and the centre is still the point of the press: 25 pixels
  // of a 50 pixel range read 0.5.
  input.PointerMove({125, 100});
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.5f);

  input.PointerUp({125, 100});
  world.Step(kFrame);
  EXPECT_EQ(stick.Direction(), Vec2(0.0f));

  input.PointerDown({900, 50});  // a new centre, far from the old one
  input.PointerMove({900, 25});
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(stick.Vertical(), -0.5f);
  EXPECT_EQ(stick.Horizontal(), 0.0f);

  // The pointer is still down and off centre, so only the disabling can bring the stick to rest,
  // and it does so without another step.
  stick.SetEnabled(false);
  EXPECT_EQ(stick.Direction(), Vec2(0.0f));
}

TEST(Joystick, OneThatDrivesTheAxesAddsItsValuesWhileActive) {
  World world;
  Input& input = world.AddService<Input>();
  zarq::SceneObject& holder = world.CreateObject("Stick");
  // Hidden while its fields are set, so the stick first becomes active with drivesAxes and its
  // range already in place.
  holder.SetShown(false);
  auto& stick = holder.AddComponent<Joystick>();
  stick.handleRange = 100.0f;
  stick.drivesAxes = true;
  holder.SetShown(true);
  input.PointerDown({500, 500});
  // The drag of 50,100 is about 111.8 pixels long, past the range, so it is cut to 0.447,0.894.
  // With the key's 1 the horizontal sum is 1.447, which reads 1.
  input.PointerMove({550, 600});
  input.KeyEvent("Right", true);
  world.Step(kFrame);
  EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 1.0f) << "the key and the stick, kept within 1";
  EXPECT_NEAR(input.Axis("Vertical"), 0.89442719f, 1e-5f);
  input.KeyEvent("Right", false);
  world.Step(kFrame);
  // With the key up, the stick's own share is left.
  EXPECT_NEAR(input.Axis("Horizontal"), 0.44721359f, 1e-5f);

  holder.SetShown(false);
  // Read without a step in between: hiding the stick takes its share off the axis at once.
  EXPECT_EQ(input.Axis("Horizontal"), 0.0f) << "a hidden stick drives nothing";
  // Shown again first, so that the zero below comes from destroying the stick and not from its
  // being hidden.
  holder.SetShown(true);
  world.Destroy(holder);
  world.Step(kFrame);
  EXPECT_EQ(input.Axis("Vertical"), 0.0f);

  auto& plain = world.CreateObject("Plain").AddComponent<Joystick>();
  world.Step(kFrame);
  // The pointer is still down from before, so this stick is deflected, and the zero axis below
  // cannot be put down to a stick at rest.
  EXPECT_NE(plain.Direction(), Vec2(0.0f));
  EXPECT_EQ(input.Axis("Horizontal"), 0.0f) << "a stick of its own steers nothing else";
}

}  // namespace
