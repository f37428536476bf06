/*
 * Hands the object's rigid body to PushByPointer on each physics step, together with the force and
 * speed set on the component.
 */
#include "player/MoneyMovement.h"

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "player/PointerPush.h"

namespace zarq {

void MoneyMovement::Describe(TypeBuilder<MoneyMovement>& type) {
  type.Field("mSpeed", &MoneyMovement::mSpeed)
      .Field("_rigidbody", &MoneyMovement::_rigidbody)
      .Field("force", &MoneyMovement::force);
}
ZARQ_REGISTER(MoneyMovement);

void MoneyMovement::OnStart() {
  // Replaces any body the field was given, with null if the object has none.
  _rigidbody = Ref<RigidBody>(GetComponent<RigidBody>());
}

void MoneyMovement::OnPhysicsStep() {
  PushByPointer(world(), _rigidbody.get(), force, mSpeed);
}

}  // namespace zarq
