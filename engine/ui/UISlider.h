#pragma once
// A horizontal slider: a press or a drag on it moves `value` to the finger's place between
// `minValue` (left edge) and `maxValue` (right edge); each change runs the bindings (those
// with "passValue" get the new value). `fill` shows the value as its fill amount.
#include <vector>

#include "engine/ui/UIImage.h"
#include "engine/ui/UISelectable.h"

namespace zarq {

class UISlider : public UISelectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  float value = 0.0f;
  bool wholeNumbers = false;
  Ref<UIImage> fill;
  std::vector<UIBinding> onValueChanged;

  // Moves the value (kept in range) and runs the bindings when it changed, as a drag does.
  void SetValue(float newValue);
  // The same without the bindings (the game showing a setting).
  void SetValueWithoutNotify(float newValue);
  float normalizedValue() const;

  void OnEnabled() override;
  void Pressed(Vec2 at, const ScreenRect& rect) override;
  void Moved(Vec2 at, const ScreenRect& rect) override;
  std::vector<const std::vector<UIBinding>*> bindingLists() const override {
    return {&onValueChanged};
  }
  nlohmann::json reportedValue() const override { return value; }
  static void Describe(TypeBuilder<UISlider>& type);

 private:
  void FollowFinger(Vec2 at, const ScreenRect& rect);
  float Kept(float wanted) const;
};

}  // namespace zarq
