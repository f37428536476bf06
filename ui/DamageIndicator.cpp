#include "ui/DamageIndicator.h"

#include "engine/core/World.h"

namespace zarq {

void DamageIndicator::Describe(TypeBuilder<DamageIndicator>& type) {
  type.Field("backgroundBar", &DamageIndicator::backgroundBar)
      .Field("indicator", &DamageIndicator::indicator)
      .Field("indicatorAnimator", &DamageIndicator::indicatorAnimator)
      .Operation("ActivateDamageIndicator", &DamageIndicator::ActivateDamageIndicator)
      .Operation("HideDamageIndicator", &DamageIndicator::HideDamageIndicator)
      .Operation("StartPlaying", &DamageIndicator::StartPlaying)
      .Operation("StopPlaying", &DamageIndicator::StopPlaying);
}
ZARQ_REGISTER(DamageIndicator);

void DamageIndicator::OnStart() {
  HideDamageIndicator();
}

void DamageIndicator::ActivateDamageIndicator() {
  if (backgroundBar) backgroundBar->SetShown(true);
  if (indicator) indicator->SetShown(true);
}

void DamageIndicator::HideDamageIndicator() {
  if (backgroundBar) backgroundBar->SetShown(false);
  if (indicator) indicator->SetShown(false);
}

// The needle freezes where it is.
void DamageIndicator::StopPlaying() {
  if (indicatorAnimator) indicatorAnimator->SetEnabled(false);
}

void DamageIndicator::StartPlaying() {
  if (indicatorAnimator) indicatorAnimator->SetEnabled(true);
}

}  // namespace zarq
