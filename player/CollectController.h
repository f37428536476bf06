#pragma once
// The collector of a money chain, on the chain's last bundle: a free bundle that touches it
// joins the chain behind it and takes the collector role over. A free bundle may carry one,
// disabled: it is the one enabled when the bundle joins.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SynchMovement;

class CollectController : public Component {
 public:
  Ref<SynchMovement> synchMove;  // of the bundle that joined last

  void OnTriggerEntered(Collider& other) override;

  static void Describe(TypeBuilder<CollectController>& type);
};

}  // namespace zarq
