#pragma once
// Haptic feedback for taps and hits. The saved haptics setting is applied to the global
// switch of the Haptics service by the settings screens, not here.
#include "engine/content/TypeRegistry.h"
#include "engine/platform/Haptics.h"

namespace zarq {

class VibrationController : public Component {
 public:
  // A predefined haptic.
  void Vibrate(HapticType type);
  // One transient tap; intensity and sharpness from 0 to 1.
  void Vibrate(float intensity, float sharpness);
  // A continuous haptic for `duration` seconds.
  void Vibrate(float intensity, float sharpness, float duration);
  void StopContinuousHaptic();

  void OnCreated() override;
  static void Describe(TypeBuilder<VibrationController>& type);

 private:
  Haptics* haptics() const { return world().FindService<Haptics>(); }
};

}  // namespace zarq
