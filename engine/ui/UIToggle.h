#pragma once
// A switch: a tap flips `isOn`, shows `checkmark` while it is on, and runs the bindings
// (those with "passValue" get the new state).
#include <vector>

#include "engine/ui/UISelectable.h"

namespace zarq {

class UIToggle : public UISelectable {
 public:
  bool isOn = true;
  Ref<SceneObject> checkmark;
  std::vector<UIBinding> onValueChanged;

  void Flip();
  // Sets the state and its look without running the bindings (the game showing a setting).
  void SetIsOnWithoutNotify(bool on);
  void OnEnabled() override;
  void Released(Vec2 at, const ScreenRect& rect) override;
  std::vector<const std::vector<UIBinding>*> bindingLists() const override {
    return {&onValueChanged};
  }
  nlohmann::json reportedValue() const override { return isOn; }
  static void Describe(TypeBuilder<UIToggle>& type);
};

}  // namespace zarq
