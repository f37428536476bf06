#pragma once
// A stage object that shakes the camera when its event fires.
#include "engine/TypeRegistry.h"

namespace zarq {

class ShakeCamera : public Component {
 public:
  void SetupSC();
  static void Describe(TypeBuilder<ShakeCamera>& type);
};

}  // namespace zarq
