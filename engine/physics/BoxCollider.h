#pragma once
// A box collider: `size` is the box's full extent along the object's axes, before its scale.
#include "engine/physics/Collider.h"

namespace zarq {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ShapeKind::Box) {}

  Vec3 center{0.0f};  // in the object's local space
  Vec3 size{1.0f};

  static void Describe(TypeBuilder<BoxCollider>& type);
};

}  // namespace zarq
