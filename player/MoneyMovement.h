#pragma once
// Pushes a rigid body forward, steered sideways by the pointer's movement while it is held.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class RigidBody;

class MoneyMovement : public Component {
 public:
  float mSpeed = 500.0f;
  Ref<RigidBody> _rigidbody;
  Vec3 force{0.0f, 0.0f, 1.0f};

  void OnStart() override;
  void OnPhysicsStep() override;

  static void Describe(TypeBuilder<MoneyMovement>& type);
};

}  // namespace zarq
