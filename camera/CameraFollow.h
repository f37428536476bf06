#pragma once
// The follow-camera rig that keeps the runner in view.
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraFollow : public Component {
 public:
  static void Describe(TypeBuilder<CameraFollow>& type);
};

}  // namespace zarq
