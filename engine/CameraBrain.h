#pragma once
// Picks the live view among the virtual cameras and blends toward it.
#include "engine/CameraBlend.h"
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraBrain : public Component {
 public:
  CameraBlendDefinition defaultBlend;

  static void Describe(TypeBuilder<CameraBrain>& type);
};

}  // namespace zarq
