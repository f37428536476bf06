/*
 * Turns haptic requests into calls on the Haptics service, which is looked up anew for each one.
 * OnCreated starts its engine; where the world has no such service, every request quietly does
 * nothing.
 */
#include "audio/VibrationController.h"

namespace zarq {

void VibrationController::Describe(TypeBuilder<VibrationController>& type) {
  // The cast selects the predefined-haptic overload, as the bare name is ambiguous among the
  // three.
  type.Operation("Vibrate", static_cast<void (VibrationController::*)(HapticType)>(
                                &VibrationController::Vibrate))
      .Operation("StopContinuousHaptic", &VibrationController::StopContinuousHaptic);
}
ZARQ_REGISTER(VibrationController);

void VibrationController::OnCreated() {
  if (Haptics* service = haptics()) service->InitializeEngine();
}

void VibrationController::Vibrate(HapticType type) {
  Haptics* service = haptics();
  if (!service) return;
  HapticOptions options;
  // Turns the option's plain vibration fallback off for predefined haptics.
  options.fallbackVibration = false;
  // Names this component as the host of the request.
  options.host = Ref<Component>(this);
  service->PlayPredefined(type, std::move(options));
}

void VibrationController::Vibrate(float intensity, float sharpness) {
  if (Haptics* service = haptics()) service->PlayTransient(intensity, sharpness);
}

void VibrationController::Vibrate(float intensity, float sharpness, float duration) {
  Haptics* service = haptics();
  if (!service) return;
  HapticOptions options;
  // The continuous form sets its fallback to no predefined haptic.
  options.fallbackType = HapticType::None;
  service->PlayContinuous(intensity, sharpness, duration, std::move(options));
}

void VibrationController::StopContinuousHaptic() {
  if (Haptics* service = haptics()) service->StopContinuous();
}

}  // namespace zarq
