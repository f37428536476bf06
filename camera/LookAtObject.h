#pragma once
// Turns smoothly to look at an object.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class LookAtObject : public Component {
 public:
  Ref<SceneObject> lookAtObj;
  float damp = 0.0f;

  void OnFrame() override;

  static void Describe(TypeBuilder<LookAtObject>& type);
};

}  // namespace zarq
