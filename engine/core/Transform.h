#pragma once
// Where a scene object is: a pose relative to its parent. World values are computed from
// the parent chain when asked, so a parent's move is seen by its children at once.
#include "engine/core/Math.h"

namespace zarq {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition{0.0f};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1.0f};

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  Vec3 eulerAngles() const { return ToEuler(rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  Vec3 localEulerAngles() const { return ToEuler(localRotation); }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation = FromEuler(degrees); }
  // The world scale, exact for unrotated chains and an approximation under skew.
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const;

  void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
  // Turns about the object's own axes by Euler degrees.
  void Rotate(Vec3 degrees) { localRotation = localRotation * FromEuler(degrees); }
  void LookAt(Vec3 worldTarget, Vec3 worldUp = kUp);

 private:
  Mat4 localMatrix() const;
  SceneObject* owner_;
};

}  // namespace zarq
