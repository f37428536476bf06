/*
 * Sends the object's own haptic, or one given by the caller, to the shared controller, which comes
 * from SetupV or from a lookup on first use.
 */
#include "audio/Vibrate.h"

#include "engine/core/World.h"

namespace zarq {

void Vibrate::Describe(TypeBuilder<Vibrate>& type) {
  type.Field("myHapticType", &Vibrate::myHapticType)
      .Field("vibrationController", &Vibrate::vibrationController)
      .Operation("VibrateMe", &Vibrate::VibrateMe)
      .Operation("VibrateMyHapticType", &Vibrate::VibrateMyHapticType);
}
ZARQ_REGISTER(Vibrate);

void Vibrate::VibrateMe(HapticType type) {
  // The lookup repeats on later calls until a controller is found; until then requests are
  // dropped.
  if (!vibrationController)
    vibrationController = Ref<VibrationController>(world().FindFirst<VibrationController>());
  if (vibrationController) vibrationController->Vibrate(type);
}

void Vibrate::VibrateMyHapticType() {
  VibrateMe(myHapticType);
}

void Vibrate::SetupV(VibrationController& controller) {
  vibrationController = Ref<VibrationController>(controller);
}

}  // namespace zarq
