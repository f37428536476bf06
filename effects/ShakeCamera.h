#pragma once
// A stage object that shakes the camera when its event fires: one number gives both the
// strength and the length in seconds.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CameraShake;

class ShakeCamera : public Component {
 public:
  float myValue = 0.0f;
  Ref<CameraShake> _cameraShaker;

  void SetupSC();
  void ShakeCam(float value);
  void ShakeCamMyValue();
  static void Describe(TypeBuilder<ShakeCamera>& type);
};

}  // namespace zarq
