/*
 * Shows the confetti object when the registered SuccesLevel operation is called, and does nothing
 * when the level sets no object.
 */
#include "minigames/L4Controller.h"

#include "engine/camera/VirtualCamera.h"

namespace zarq {

void L4Controller::Describe(TypeBuilder<L4Controller>& type) {
  type.Field("level4Confetti", &L4Controller::level4Confetti)
      .Field("activeCam", &L4Controller::activeCam)
      .Operation("SuccesLevel", &L4Controller::SuccesLevel);
}
ZARQ_REGISTER(L4Controller);

void L4Controller::SuccesLevel() {
  if (level4Confetti) level4Confetti->SetShown(true);
}

}  // namespace zarq
