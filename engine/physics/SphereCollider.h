#pragma once
// A sphere collider; the object's largest scale factor scales its radius.
#include "engine/physics/Collider.h"

namespace zarq {

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ShapeKind::Sphere) {}

  Vec3 center{0.0f};  // in the object's local space
  float radius = 0.5f;

  static void Describe(TypeBuilder<SphereCollider>& type);
};

}  // namespace zarq
