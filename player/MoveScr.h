#pragma once
// The slower sibling of MoneyMovement: the same push at its own speed.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class RigidBody;

class MoveScr : public Component {
 public:
  float Speed = 100.0f;
  Ref<RigidBody> _rigidbody;
  Vec3 force{0.0f, 0.0f, 1.0f};

  void OnStart() override;
  void OnPhysicsStep() override;

  static void Describe(TypeBuilder<MoveScr>& type);
};

}  // namespace zarq
