#pragma once
// Shakes the camera it sits on for a while.
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraShake : public Component {
 public:
  float intensity = 0.0f;
  bool vertical = false;
  float duration = 0.0f;

  static void Describe(TypeBuilder<CameraShake>& type);
};

}  // namespace zarq
