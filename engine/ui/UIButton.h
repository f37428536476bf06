#pragma once
// A button: a tap that comes down and goes up on it runs its bindings in order.
#include <vector>

#include "engine/ui/UISelectable.h"

namespace zarq {

class UIButton : public UISelectable {
 public:
  std::vector<UIBinding> onClick;

  // Runs the bindings, as a tap does; nothing while the button is not interactable.
  void Click();
  void Released(Vec2 at, const ScreenRect& rect) override;
  std::vector<const std::vector<UIBinding>*> bindingLists() const override { return {&onClick}; }
  static void Describe(TypeBuilder<UIButton>& type);
};

}  // namespace zarq
