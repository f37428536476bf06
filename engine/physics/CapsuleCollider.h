#pragma once
// A capsule collider: a cylinder with half-sphere ends along one of the object's axes. `height`
// is the full length, ends included; a height below twice the radius makes it a sphere.
#include "engine/physics/Collider.h"

namespace zarq {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };
ZARQ_ENUM(CapsuleDirection, {"X", 0}, {"Y", 1}, {"Z", 2});

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider(ShapeKind::Capsule) {}

  Vec3 center{0.0f};  // in the object's local space
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleDirection direction = CapsuleDirection::Y;  // content: 0, 1, 2 or "X", "Y", "Z"

  static void Describe(TypeBuilder<CapsuleCollider>& type);
};

}  // namespace zarq
