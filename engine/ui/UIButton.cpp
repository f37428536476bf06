#include "engine/ui/UIButton.h"

#include "engine/core/World.h"

namespace zarq {

void UIButton::Describe(TypeBuilder<UIButton>& type) {
  type.Field("interactable", &UIButton::interactable)
      .Field("onClick", &UIButton::onClick)
      .Operation("Click", &UIButton::Click);
}
ZARQ_REGISTER(UIButton);

void UIButton::Click() {
  if (!interactable || !isActive()) return;
  CallBindings(world(), onClick, object());
}

// A finger that slides off the button before it lifts has changed its mind.
void UIButton::Released(Vec2 at, const ScreenRect& rect) {
  if (rect.Contains(at)) Click();
}

}  // namespace zarq
