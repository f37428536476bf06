/*
 * Registers the confetti object and the SuccesLevel operation that shows it; without an object
 * set, the operation does nothing.
 */
#include "minigames/L1Controller.h"

#include "engine/camera/VirtualCamera.h"

namespace zarq {

void L1Controller::Describe(TypeBuilder<L1Controller>& type) {
  type.Field("level1Confetti", &L1Controller::level1Confetti)
      .Field("activeCam", &L1Controller::activeCam)
      .Operation("SuccesLevel", &L1Controller::SuccesLevel);
}
ZARQ_REGISTER(L1Controller);

void L1Controller::SuccesLevel() {
  if (level1Confetti) level1Confetti->SetShown(true);
}

}  // namespace zarq
