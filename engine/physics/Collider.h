#pragma once
// The common part of box, sphere and capsule colliders: a shape on a scene object, placed by
// the object's transform (position, rotation and lossy scale). A trigger reports the colliders
// that overlap it through the hooks of Component (see Physics.h for the rules); a solid one
// stops the rigid bodies that fall or move into it. Whether it takes part is whether the
// component is active; what the game tests of the other side is its object's tag and layer.
#include <cstdint>

#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsShapes.h"

namespace zarq {

class Physics;
class RigidBody;

class Collider : public Component {
 public:
  bool isTrigger = false;

  ShapeKind kind() const { return kind_; }
  // The shape in world space where the transform puts it now.
  WorldShape worldShape() const;
  // The shape and its bounds placed by a pose the caller already has.
  WorldShape worldShape(const Pose& pose) const;
  Bounds worldBounds(const Pose& pose) const;
  Bounds bounds() const { return BoundsOf(worldShape()); }
  // The rigid body it moves with: the first one on its object or, failing that, on the
  // nearest ancestor. Colliders of one body never report each other.
  RigidBody* attachedBody() const;

  // Joins the physics service of its World, if it has one.
  void OnCreated() final;

  static void Describe(TypeBuilder<Collider>& type);

 protected:
  explicit Collider(ShapeKind kind) : kind_(kind) {}
  Collider(const Collider&) = default;

 private:
  friend class Physics;

  // The service's bookkeeping, which a copy (a template's) does not take over.
  struct Registration {
    Registration() = default;
    Registration(const Registration&) {}
    Registration& operator=(const Registration&) { return *this; }
    std::int32_t proxy = -1;
    RigidBody* body = nullptr;
  };

  ShapeKind kind_;
  Registration registration_;
};

}  // namespace zarq
