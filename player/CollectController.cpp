#include "player/CollectController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "level/Tags.h"
#include "player/SynchMovement.h"

namespace zarq {

void CollectController::Describe(TypeBuilder<CollectController>& type) {
  type.Field("synchMove", &CollectController::synchMove);
}
ZARQ_REGISTER(CollectController);

void CollectController::OnTriggerEntered(Collider& other) {
  SceneObject& bundle = other.object();
  if (bundle.tag != tags::Money) return;
  SynchMovement* follow = bundle.GetComponent<SynchMovement>();
  if (!follow) return;
  synchMove = Ref<SynchMovement>(follow);
  follow->lastCollisionTrans = Ref<SceneObject>(&object());
  other.isTrigger = false;
  if (RigidBody* body = bundle.GetComponent<RigidBody>()) body->isKinematic = false;
  // A bundle may carry its collector, disabled until it joins, so that joining mid-run
  // allocates nothing; one that does not gets a collector now.
  if (CollectController* next = bundle.GetComponent<CollectController>())
    next->SetEnabled(true);
  else
    bundle.AddComponent<CollectController>();
  // Retagged, it can never be collected again, not even by its own new collector.
  bundle.tag = tags::Untagged;
  SetEnabled(false);
}

}  // namespace zarq
