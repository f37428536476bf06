/*
 * Looks up the body once at start and hands it to PushByPointer on each physics step; `force` is
 * rewritten in place, so the steering carries over to the next step.
 */
#include "player/MoveScr.h"

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "player/PointerPush.h"

namespace zarq {

void MoveScr::Describe(TypeBuilder<MoveScr>& type) {
  type.Field("Speed", &MoveScr::Speed)
      .Field("_rigidbody", &MoveScr::_rigidbody)
      .Field("force", &MoveScr::force);
}
ZARQ_REGISTER(MoveScr);

void MoveScr::OnStart() {
  _rigidbody = Ref<RigidBody>(GetComponent<RigidBody>());
}

void MoveScr::OnPhysicsStep() {
  PushByPointer(world(), _rigidbody.get(), force, Speed);
}

}  // namespace zarq
