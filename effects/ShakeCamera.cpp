/*
 * Passes shake requests on to the first CameraShake found in the world. Unless _cameraShaker is
 * already filled, SetupSC has to run first: ShakeCam does not look for a shaker itself and does
 * nothing without one.
 */
#include "effects/ShakeCamera.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/World.h"

namespace zarq {

void ShakeCamera::Describe(TypeBuilder<ShakeCamera>& type) {
  type.Field("myValue", &ShakeCamera::myValue)
      .Field("_cameraShaker", &ShakeCamera::_cameraShaker)
      .Operation("SetupSC", &ShakeCamera::SetupSC)
      .Operation("ShakeCam", &ShakeCamera::ShakeCam)
      .Operation("ShakeCamMyValue", &ShakeCamera::ShakeCamMyValue);
}
ZARQ_REGISTER(ShakeCamera);

void ShakeCamera::SetupSC() {
  _cameraShaker = Ref<CameraShake>(world().FindFirst<CameraShake>());
}

void ShakeCamera::ShakeCam(float value) {
  if (_cameraShaker) _cameraShaker->Shake(value, false, value);
}

void ShakeCamera::ShakeCamMyValue() {
  ShakeCam(myValue);
}

}  // namespace zarq
