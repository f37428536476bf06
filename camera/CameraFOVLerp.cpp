#include "camera/CameraFOVLerp.h"

#include "engine/core/World.h"

#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"

namespace zarq {

void CameraFOVLerp::Describe(TypeBuilder<CameraFOVLerp>& type) {
  type.Field("FovStart", &CameraFOVLerp::FovStart)
      .Field("FovEnd", &CameraFOVLerp::FovEnd)
      .Field("TransitionTime", &CameraFOVLerp::TransitionTime)
      .Field("_currentFov", &CameraFOVLerp::_currentFov)
      .Field("_lerpTime", &CameraFOVLerp::_lerpTime)
      .Field("_camera", &CameraFOVLerp::_camera);
}
ZARQ_REGISTER(CameraFOVLerp);

float CameraFOVLerp::SmootherStep(float t) {
  return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}

void CameraFOVLerp::OnStart() {
  _camera = Ref<Camera>(Camera::Main(world()));
}

void CameraFOVLerp::OnFrame() {
  constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
  const float gap = std::fabs(_currentFov - FovEnd);
  if (gap > kSmallest) {
    _lerpTime += world().time().deltaTime();
    // A transition of no length is over at once; dividing by it would give no number at all
    // while the game is paused.
    const float u = TransitionTime > 0.0f ? Clamp01(_lerpTime / TransitionTime) : 1.0f;
    _currentFov = Lerp(FovStart, FovEnd, u * u * (3.0f - 2.0f * u));
  } else if (gap < kSmallest) {
    _lerpTime = 0.0f;
  }
  if (_camera) _camera->fieldOfView = _currentFov;
}

}  // namespace zarq
