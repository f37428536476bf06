/*
 * Turns a blend's progress into the weight of the new view, by a fixed easing or along the curve's
 * points.
 */
#include "engine/camera/CameraBlend.h"

namespace zarq {
namespace {

float AlongCurve(const std::vector<Vec2>& curve, float t) {
  if (curve.empty()) return t;
  if (t <= curve.front().x) return curve.front().y;
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const Vec2 from = curve[i - 1];
    const Vec2 to = curve[i];
    // Getting here means t is past from.x, so it lies in this segment: from (0, 0) to (0.5, 1), t
    // = 0.25 gives 0.5.
    if (t <= to.x) return to.x > from.x ? Lerp(from.y, to.y, (t - from.x) / (to.x - from.x)) : to.y;
  }
  return curve.back().y;
}

}  // namespace

float CameraBlendDefinition::Weight(float progress) const {
  const float t = Clamp01(progress);
  switch (style) {
    case CameraBlendStyle::Cut:
      return 1.0f;
    case CameraBlendStyle::EaseInOut:
      return SmoothStep(0.0f, 1.0f, t);
    case CameraBlendStyle::Linear:
      return t;
    case CameraBlendStyle::Custom:
      return AlongCurve(curve, t);
  }
  return 1.0f;
}

}  // namespace zarq
