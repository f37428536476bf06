#pragma once
// Eases the main camera's field of view from FovStart to FovEnd over TransitionTime, and
// again from FovStart whenever FovEnd changes.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Camera;

class CameraFOVLerp : public Component {
 public:
  float FovStart = 60.0f;
  float FovEnd = 40.0f;
  float TransitionTime = 3.0f;  // seconds
  float _currentFov = 0.0f;
  float _lerpTime = 0.0f;
  Ref<Camera> _camera;  // the main camera, found when first enabled

  static float SmootherStep(float t);

  void OnStart() override;
  void OnFrame() override;

  static void Describe(TypeBuilder<CameraFOVLerp>& type);
};

}  // namespace zarq
