/*
 * Slides the jeans and t-shirt piles to their front points with one-second tweens and shows the
 * confetti on success. A move flips its flag only when the tween completes, so the flags tell of
 * arrivals, not of taps.
 */
#include "minigames/L2Controller.h"

#include "engine/animation/Tweens.h"
#include "engine/camera/VirtualCamera.h"

namespace zarq {

void L2Controller::Describe(TypeBuilder<L2Controller>& type) {
  type.Field("jeanFrontMovePoint", &L2Controller::jeanFrontMovePoint)
      .Field("jeanBackMovepoint", &L2Controller::jeanBackMovepoint)
      .Field("JeanParent", &L2Controller::JeanParent)
      .Field("l2Confetti", &L2Controller::l2Confetti)
      .Field("tshirtFrontMovePoint", &L2Controller::tshirtFrontMovePoint)
      .Field("tshirtBackMovepoint", &L2Controller::tshirtBackMovepoint)
      .Field("tshirtParent", &L2Controller::tshirtParent)
      .Field("jeanbool", &L2Controller::jeanbool)
      .Field("tshirtbool", &L2Controller::tshirtbool)
      .Field("shoesbool", &L2Controller::shoesbool)
      .Field("activeCam", &L2Controller::activeCam)
      .Operation("JeanMove", &L2Controller::JeanMove)
      .Operation("YellowTshirt", &L2Controller::YellowTshirt)
      .Operation("SuccesLevel", &L2Controller::SuccesLevel);
}
ZARQ_REGISTER(L2Controller);

void L2Controller::JeanMove() {
  // A move needs both the pile and its target; with either unset nothing moves and the flag stays.
  if (!JeanParent || !jeanFrontMovePoint) return;
  world()
      .service<Tweens>()
      .Move(*JeanParent, jeanFrontMovePoint->transform().position(), 1.0f)
      .OnComplete(*this, [this] { jeanbool = !jeanbool; });
}

void L2Controller::YellowTshirt() {
  if (!tshirtParent || !tshirtFrontMovePoint) return;
  Tween& move = world().service<Tweens>().Move(*tshirtParent,
                                               tshirtFrontMovePoint->transform().position(), 1.0f);
  // The flag is read when the move starts: false asks for linear easing, true leaves the tween's
  // default. Two arrivals bring it back to false, so a third move is linear again.
  if (!tshirtbool) move.SetEase(Ease::Linear);
  move.OnComplete(*this, [this] { tshirtbool = !tshirtbool; });
}

void L2Controller::SuccesLevel() {
  if (l2Confetti) l2Confetti->SetShown(true);
}

}  // namespace zarq
