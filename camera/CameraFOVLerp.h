#pragma once
// Eases the camera's field of view between values.
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraFOVLerp : public Component {
 public:
  static void Describe(TypeBuilder<CameraFOVLerp>& type);
};

}  // namespace zarq
