#pragma once
// Turns a head toward a target after the animation has posed it.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class HeadLookAt : public Component {
 public:
  Ref<SceneObject> target;

  void OnAfterFrame() override;

  static void Describe(TypeBuilder<HeadLookAt>& type);
};

}  // namespace zarq
