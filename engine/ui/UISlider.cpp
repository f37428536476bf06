/*
 * Keeps a slider's value within its limits and its fill image in step. Finger events become a
 * value in FollowFinger and go through SetValue, which stores it by way of SetValueWithoutNotify
 * and then runs the bindings if it changed.
 */
#include "engine/ui/UISlider.h"

#include <cmath>

#include "engine/core/World.h"

namespace zarq {

void UISlider::Describe(TypeBuilder<UISlider>& type) {
  type.Field("interactable", &UISlider::interactable)
      .Field("minValue", &UISlider::minValue)
      .Field("maxValue", &UISlider::maxValue)
      .Field("value", &UISlider::value)
      .Field("wholeNumbers", &UISlider::wholeNumbers)
      .Field("fill", &UISlider::fill)
      .Field("onValueChanged", &UISlider::onValueChanged)
      .Operation("SetValue", &UISlider::SetValue)
      .Operation("SetValueWithoutNotify", &UISlider::SetValueWithoutNotify);
}
ZARQ_REGISTER(UISlider);

// Sorting the limits lets minValue be the larger one: from 10 to 0, a finger a quarter of the way
// across gives 7.5.
float UISlider::Kept(float wanted) const {
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  const float kept = Clamp(wanted, low, high);
  return wholeNumbers ? std::round(kept) : kept;
}

// Equal limits would divide by zero, so they show an empty fill.
float UISlider::normalizedValue() const {
  return maxValue == minValue ? 0.0f : Clamp01((value - minValue) / (maxValue - minValue));
}

void UISlider::SetValueWithoutNotify(float newValue) {
  value = Kept(newValue);
  if (fill) fill->fillAmount = normalizedValue();
}

void UISlider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compared after clamping and rounding, so a drag beyond the end runs nothing.
  if (value != before) CallBindings(world(), onValueChanged, object(), value);
}

// Brings the value from content into range and draws it, without running bindings.
void UISlider::OnEnabled() {
  SetValueWithoutNotify(value);
}

void UISlider::FollowFinger(Vec2 at, const ScreenRect& rect) {
  const float width = rect.max.x - rect.min.x;
  if (width <= 0.0f) return;
  SetValue(minValue + (maxValue - minValue) * Clamp01((at.x - rect.min.x) / width));
}

void UISlider::Pressed(Vec2 at, const ScreenRect& rect) {
  FollowFinger(at, rect);
}

void UISlider::Moved(Vec2 at, const ScreenRect& rect) {
  FollowFinger(at, rect);
}

}  // namespace zarq
