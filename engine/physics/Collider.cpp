/*
 * Places a collider's shape in the world and ties the collider to the physics service. Shapes and
 * bounds are worked out from a pose on each call and not stored here, while the service keeps the
 * link to the body.
 */
#include "engine/physics/Collider.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace zarq {

WorldShape Collider::worldShape() const {
  return worldShape(WorldPose(object()));
}

WorldShape Collider::worldShape(const Pose& pose) const {
  // By kind rather than by a virtual call: the physics step places every collider.
  switch (kind_) {
    case ShapeKind::Box: {
      // The cast relies on `kind_`, which the derived constructor passes in; a class giving
      // another's kind would be read as the wrong type.
      const auto& box = static_cast<const BoxCollider&>(*this);
      return PlaceBox(pose, box.center, box.size);
    }
    case ShapeKind::Sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(*this);
      return PlaceSphere(pose, sphere.center, sphere.radius);
    }
    case ShapeKind::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(*this);
      // The enum's values 0, 1 and 2 serve as the axis index.
      return PlaceCapsule(pose, capsule.center, capsule.radius, capsule.height,
                          static_cast<int>(capsule.direction));
    }
  }
  // A kind without a case above would end here with a default shape.
  return {};
}

Bounds Collider::worldBounds(const Pose& pose) const {
  return BoundsOf(worldShape(pose));
}

RigidBody* Collider::attachedBody() const {
  return Physics::BodyOf(*this);
}

void Collider::OnCreated() {
  // In a World with no physics service the collider stays unregistered, though its shape can still
  // be asked for.
  if (Physics* physics = world().FindService<Physics>()) physics->Join(*this);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger);
}
ZARQ_REGISTER(Collider);

}  // namespace zarq
