#pragma once
// An on-screen joystick that floats: its centre is wherever the primary pointer went down,
// anywhere on the screen, and its handle follows the pointer's drag from there, up to
// `handleRange` pixels out. The values are the handle's offset over that range: each in
// -1..1, the vector no longer than 1, and 0 while the vector is shorter than `deadZone`.
// They are read from Input's state of the frame, so every component that asks during a frame
// gets the same answer; with the pointer up, or the joystick not active, they are 0.
// A joystick that `drivesAxes` also adds its values to the axes "Horizontal" and "Vertical"
// while it is active, so that what steers by the axes steers by a finger too.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Joystick : public Component {
 public:
  float handleRange = 100.0f;  // pixels
  float deadZone = 0.0f;       // 0..1 of the range
  bool drivesAxes = false;

  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  Vec2 Direction() const;

  void OnEnabled() override;
  void OnDisabled() override;

  static void Describe(TypeBuilder<Joystick>& type);
};

}  // namespace zarq
