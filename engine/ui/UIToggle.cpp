/*
 * Holds an on/off state and keeps its checkmark in step. A release inside the rectangle calls
 * Flip, which changes the state through SetIsOnWithoutNotify and then runs the bindings.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/World.h"

namespace zarq {

void UIToggle::Describe(TypeBuilder<UIToggle>& type) {
  type.Field("interactable", &UIToggle::interactable)
      .Field("isOn", &UIToggle::isOn)
      .Field("checkmark", &UIToggle::checkmark)
      .Field("onValueChanged", &UIToggle::onValueChanged)
      .Operation("Flip", &UIToggle::Flip)
      .Operation("SetIsOnWithoutNotify", &UIToggle::SetIsOnWithoutNotify);
}
ZARQ_REGISTER(UIToggle);

void UIToggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  if (checkmark) checkmark->SetShown(isOn);
}

// Shows or hides the checkmark to match the state from content.
void UIToggle::OnEnabled() {
  SetIsOnWithoutNotify(isOn);
}

void UIToggle::Flip() {
  if (!interactable || !isActive()) return;
  // The state changes first, so bindings that read isOn find the new one.
  SetIsOnWithoutNotify(!isOn);
  CallBindings(world(), onValueChanged, object(), isOn);
}

void UIToggle::Released(Vec2 at, const ScreenRect& rect) {
  if (rect.Contains(at)) Flip();
}

}  // namespace zarq
