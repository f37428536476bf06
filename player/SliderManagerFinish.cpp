#include "player/SliderManagerFinish.h"

namespace zarq {

void SliderManagerFinish::Describe(TypeBuilder<SliderManagerFinish>& type) {
  type.Field("craneParticleFXHolder", &SliderManagerFinish::craneParticleFXHolder)
      .Field("isSliding", &SliderManagerFinish::isSliding)
      .Operation("ActivateSlidingParticleFX", &SliderManagerFinish::ActivateSlidingParticleFX);
}
ZARQ_REGISTER(SliderManagerFinish);

void SliderManagerFinish::ActivateSlidingParticleFX(bool isActive) {
  if (craneParticleFXHolder) craneParticleFXHolder->SetShown(isActive);
}

}  // namespace zarq
