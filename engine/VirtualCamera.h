#pragma once
// A view the camera brain can take: the shown one of highest priority is live.
#include "engine/TypeRegistry.h"

namespace zarq {

class VirtualCamera : public Component {
 public:
  int priority = 10;
  float fieldOfView = 60.0f;
  Ref<SceneObject> follow;
  Ref<SceneObject> lookAt;

  static void Describe(TypeBuilder<VirtualCamera>& type);
};

}  // namespace zarq
