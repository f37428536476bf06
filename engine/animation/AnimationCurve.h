#pragma once
// A keyframed curve of an animation state: one property of the animated object or of one of
// its children, sampled at the state's time with straight lines between keys and the end
// keys held outside them.
//   position, rotation, scale  the object's local pose (rotation in Euler degrees), from
//                              each key's "value"
//   color                      from each key's "color": the object's widget image and text,
//                              and its renderer's own copy of its first material ("_Color")
#include <string>
#include <vector>

#include "engine/content/FieldCodec.h"
#include "engine/core/Math.h"

namespace zarq {

class SceneObject;

enum class CurveProperty { Position, Rotation, Scale, Color };
ZARQ_ENUM(CurveProperty, {"position", 0}, {"rotation", 1}, {"scale", 2}, {"color", 3});

struct CurveKey {
  float time = 0.0f;  // seconds into the state
  Vec3 value{0.0f};
  Color color;
  static void Describe(RecordBuilder<CurveKey>& record);
};

struct AnimationCurve {
  std::string path;  // the child's path under the animated object; empty: the object itself
  CurveProperty property = CurveProperty::Position;
  std::vector<CurveKey> keys;  // in time order

  Vec3 SampleValue(float time) const;
  Color SampleColor(float time) const;
  // Poses `animated` (or its child at `path`; a missing child is left alone) at `time`.
  void Apply(SceneObject& animated, float time) const;

  static void Describe(RecordBuilder<AnimationCurve>& record);
};

}  // namespace zarq
