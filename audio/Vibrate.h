#pragma once
// Lets a stage-event object carry a haptic of its own.
#include "audio/VibrationController.h"

namespace zarq {

class Vibrate : public Component {
 public:
  HapticType myHapticType = HapticType::Selection;
  Ref<VibrationController> vibrationController;

  void VibrateMe(HapticType type);
  void VibrateMyHapticType();
  void SetupV(VibrationController& controller);
  static void Describe(TypeBuilder<Vibrate>& type);
};

}  // namespace zarq
