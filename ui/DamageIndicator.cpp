/*
 * Shows and hides the duel's bar, starts and stops its needle, and turns the needle's angle into a
 * blow strength. The needle is stopped first, then NeedleAngle gives the value for
 * DamageBarHitSpeedAt.
 */
#include "ui/DamageIndicator.h"

#include <cmath>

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

float DamageIndicator::NeedleAngle() const {
  if (!indicator) return 0.0f;
  // fmod keeps the sign, so -90 stays -90 and becomes 270 below. An angle just under 360 can round
  // up to 360 itself, which the hit test accepts.
  float degrees = std::fmod(indicator->transform().localEulerAngles().y, 360.0f);
  if (degrees < 0.0f) degrees += 360.0f;
  // A needle posed at 45 degrees reads back a few millionths off; it is still 45.
  return std::round(degrees * 1000.0f) / 1000.0f;
}

int DamageBarHitSpeedAt(float needleDegrees) {
  // Straight ahead is 0, so the strong zone wraps round and needs two ranges: 330 and 30 give 50,
  // while 90 gives 40.
  const bool ahead = (needleDegrees >= 315.0f && needleDegrees <= 360.0f) ||
                     (needleDegrees >= 0.0f && needleDegrees <= 45.0f);
  return ahead ? 50 : 40;
}

}  // namespace zarq
