#pragma once
// A finger's tap on a control of the interface, at its centre, through the input as a player
// would give it; a control that no finger could reach fails the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UserInterface.h"

namespace zarq::test {

// Taps the control at `path` and runs one frame, in which the tap lands.
inline void Tap(World& world, const std::string& path) {
  SceneObject* object = world.FindByPath(path);
  ASSERT_NE(object, nullptr) << path;
  const UserInterface& ui = world.service<UserInterface>();
  ASSERT_EQ(ui.WhyNotPressable(*object), "") << path;
  const std::optional<ScreenRect> rect = ui.RectOnScreen(*object);
  ASSERT_TRUE(rect) << path;
  const Vec2 centre = (rect->min + rect->max) * 0.5f;
  world.service<Input>().PointerDown(centre);
  world.service<Input>().PointerUp(centre);
  world.Step(1.0 / 60.0);
}

}  // namespace zarq::test
