/*
 * Keeps a hold from 0 to 1 that follows the state. Hold advances a get-up each time it is called,
 * so it is to be called once per physics step.
 */
#include "engine/physics/PuppetBehaviour.h"

#include <algorithm>

namespace zarq {

void PuppetBehaviour::Describe(TypeBuilder<PuppetBehaviour>& type) {
  type.Field("state", &PuppetBehaviour::state)
      .Operation("Unpin", &PuppetBehaviour::Unpin)
      .Operation("GetUp", &PuppetBehaviour::GetUp);
}
ZARQ_REGISTER(PuppetBehaviour);

void PuppetBehaviour::GetUp() {
  // Unpin leaves the old hold until the next Hold call, so a get-up right after it has to clear it
  // here.
  if (state == PuppetBehaviourState::Unpinned) hold_ = 0.0f;
  state = PuppetBehaviourState::GetUp;
}

float PuppetBehaviour::Hold(float blendTime, float step) {
  switch (state) {
    case PuppetBehaviourState::Puppet:
      hold_ = 1.0f;
      break;
    case PuppetBehaviourState::Unpinned:
      hold_ = 0.0f;
      break;
    case PuppetBehaviourState::GetUp:
      // With a blend time of 0.5 and a step of 0.02 each call adds 0.04, about 25 calls in all; a
      // zero blend time pins at once and avoids the division.
      hold_ = blendTime > 0.0f ? std::min(1.0f, hold_ + step / blendTime) : 1.0f;
      if (hold_ >= 1.0f) state = PuppetBehaviourState::Puppet;
      break;
  }
  return hold_;
}

}  // namespace zarq
