/*
 * Moves a rigid body on each physics step toward the position of lastCollisionTrans, if both are
 * set. newPos keeps the sideways value between steps, so x eases from where it last was.
 */
#include "player/SynchMovement.h"

#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"

namespace zarq {

void SynchMovement::Describe(TypeBuilder<SynchMovement>& type) {
  type.Field("lastCollisionTrans", &SynchMovement::lastCollisionTrans)
      .Field("lerpTime", &SynchMovement::lerpTime)
      .Field("offsetZ", &SynchMovement::offsetZ)
      .Field("newPos", &SynchMovement::newPos)
      .Field("_rigidbody", &SynchMovement::_rigidbody);
}
ZARQ_REGISTER(SynchMovement);

void SynchMovement::OnStart() {
  _rigidbody = Ref<RigidBody>(GetComponent<RigidBody>());
  if (!_rigidbody) world().log().Error("Add the Rigibody Component to the GO");
}

void SynchMovement::OnPhysicsStep() {
  if (!_rigidbody || !lastCollisionTrans) return;
  const Vec3 target = lastCollisionTrans->transform().position();
  // With the default lerpTime of 10 and a step of 0.02 s, x closes 0.2 of its gap.
  newPos.x = Lerp(newPos.x, target.x, lerpTime * world().time().fixedDeltaTime());
  newPos.y = target.y;
  newPos.z = target.z + offsetZ;
  _rigidbody->MovePosition(newPos);
}

}  // namespace zarq
