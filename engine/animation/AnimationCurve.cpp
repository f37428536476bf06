/*
 * Samples a keyed curve at a given time and writes the result to an object's pose or colours.
 * Apply finds the target and asks SampleValue or SampleColor, which both rely on Find for the two
 * keys and the fraction between them. Keys must be in time order, because the search stops at the
 * first key later than the time.
 */
#include "engine/animation/AnimationCurve.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace zarq {
namespace {

// The pair of keys around `time` and how far between them it lies.
struct Span {
  std::size_t from = 0;
  std::size_t to = 0;
  float t = 0.0f;
};

// An empty list gives indices 0 and 0, which point at nothing, so callers test for empty keys
// first. With keys at 0, 1 and 3, a time of 2 gives from 1, to 2 and t 0.5.
Span Find(const std::vector<CurveKey>& keys, float time) {
  if (keys.empty() || time <= keys.front().time) return {};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // A time equal to a key moves on to the next span, so past the first key the later of two keys
    // at one time wins.
    if (time >= keys[i].time) continue;
    const float length = keys[i].time - keys[i - 1].time;
    return {i - 1, i, length > 0.0f ? (time - keys[i - 1].time) / length : 1.0f};
  }
  return {keys.size() - 1, keys.size() - 1, 0.0f};
}

void SetColor(SceneObject& object, Color color) {
  if (UIImage* image = object.GetComponent<UIImage>()) image->color = color;
  if (UIText* text = object.GetComponent<UIText>()) text->color = color;
  if (Renderer* renderer = object.GetComponent<Renderer>())
    if (AssetRef<Material> own = renderer->material(0)) own->SetColor("_Color", color);
}

}  // namespace

void CurveKey::Describe(RecordBuilder<CurveKey>& record) {
  record.Field("time", &CurveKey::time)
      .Field("value", &CurveKey::value)
      .Field("color", &CurveKey::color);
}

void AnimationCurve::Describe(RecordBuilder<AnimationCurve>& record) {
  record.Field("path", &AnimationCurve::path)
      .Field("property", &AnimationCurve::property)
      .Field("keys", &AnimationCurve::keys);
}

Vec3 AnimationCurve::SampleValue(float time) const {
  if (keys.empty()) return Vec3(0.0f);
  const Span span = Find(keys, time);
  return Lerp(keys[span.from].value, keys[span.to].value, span.t);
}

Color AnimationCurve::SampleColor(float time) const {
  if (keys.empty()) return {};
  const Span span = Find(keys, time);
  return Lerp(keys[span.from].color, keys[span.to].color, span.t);
}

void AnimationCurve::Apply(SceneObject& animated, float time) const {
  // Sampling an empty curve gives zeros, and a scale of 0 would make the object vanish.
  if (keys.empty()) return;
  SceneObject* target = path.empty() ? &animated : animated.Find(path);
  if (!target) return;
  Transform& pose = target->transform();
  switch (property) {
    case CurveProperty::Position:
      pose.localPosition = SampleValue(time);
      break;
    case CurveProperty::Rotation:
      pose.SetLocalEulerAngles(SampleValue(time));
      break;
    case CurveProperty::Scale:
      pose.localScale = SampleValue(time);
      break;
    case CurveProperty::Color:
      SetColor(*target, SampleColor(time));
      break;
  }
}

}  // namespace zarq
