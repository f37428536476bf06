/*
 * Registers the confetti, four flags and the camera, and shows the confetti on success. Two field
 * names differ only in one capital letter: SuccesLevel shows `l3confetti`, so level data that sets
 * just `l3Confetti` gets none.
 */
#include "minigames/L3Controller.h"

#include "engine/camera/VirtualCamera.h"

namespace zarq {

void L3Controller::Describe(TypeBuilder<L3Controller>& type) {
  type.Field("l3Confetti", &L3Controller::l3Confetti)
      .Field("beltbool", &L3Controller::beltbool)
      .Field("tshirtbool", &L3Controller::tshirtbool)
      .Field("giftbool", &L3Controller::giftbool)
      .Field("handbagbool", &L3Controller::handbagbool)
      .Field("l3confetti", &L3Controller::l3confetti)
      .Field("activeCam", &L3Controller::activeCam)
      .Operation("SuccesLevel", &L3Controller::SuccesLevel);
}
ZARQ_REGISTER(L3Controller);

void L3Controller::SuccesLevel() {
  if (l3confetti) l3confetti->SetShown(true);
}

}  // namespace zarq
