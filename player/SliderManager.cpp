#include "player/SliderManager.h"

namespace zarq {

void SliderManager::Describe(TypeBuilder<SliderManager>& type) {
  type.Field("craneParticleFXHolder", &SliderManager::craneParticleFXHolder)
      .Field("isSliding", &SliderManager::isSliding)
      .Field("sliderLMR", &SliderManager::sliderLMR)
      .Operation("ActivateSlidingParticleFX", &SliderManager::ActivateSlidingParticleFX);
}
ZARQ_REGISTER(SliderManager);

void SliderManager::ActivateSlidingParticleFX(bool isActive) {
  if (craneParticleFXHolder) craneParticleFXHolder->SetShown(isActive);
}

}  // namespace zarq
