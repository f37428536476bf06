#pragma once
// A hazard on the track: the runner that touches it is smashed.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class KillPlayer : public Component {
 public:
  void OnTriggerEntered(Collider& other) override;

  static void Describe(TypeBuilder<KillPlayer>& type);
};

}  // namespace zarq
