/*
 * Turns the primary pointer's drag into a stick direction when asked, keeping no drag state of its
 * own, and registers the stick with Input only between enabling and disabling.
 */
#include "engine/input/Joystick.h"

#include "engine/input/Input.h"

namespace zarq {

void Joystick::Describe(TypeBuilder<Joystick>& type) {
  type.Field("handleRange", &Joystick::handleRange)
      .Field("deadZone", &Joystick::deadZone)
      .Field("drivesAxes", &Joystick::drivesAxes);
}
ZARQ_REGISTER(Joystick);

void Joystick::OnEnabled() {
  if (Input* input = world().FindService<Input>(); input && drivesAxes) input->AddAxisStick(*this);
}

void Joystick::OnDisabled() {
  // Not conditional on `drivesAxes`, which may have changed since the stick was added.
  if (Input* input = world().FindService<Input>()) input->RemoveAxisStick(*this);
}

Vec2 Joystick::Direction() const {
  const Input* input = world().FindService<Input>();
  if (!isActive() || !input || !input->pointerHeld() || handleRange <= 0.0f) return Vec2(0.0f);
  Vec2 handle = (input->pointerPosition() - input->pointerPressPosition()) / handleRange;
  const float reach = glm::length(handle);
  // Past the range only the direction counts: with a range of 100, a drag of (300, 400) has reach
  // 5 and gives (0.6, 0.8).
  if (reach > 1.0f) handle /= reach;
  return reach < deadZone ? Vec2(0.0f) : handle;
}

}  // namespace zarq
