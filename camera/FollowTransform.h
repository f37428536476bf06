#pragma once
// Copies one object's position and another's heading every frame.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class FollowTransform : public Component {
 public:
  Ref<SceneObject> positionObj;
  Ref<SceneObject> rotationObj;  // its yaw only; the own pitch and roll stay

  void OnFrame() override;

  static void Describe(TypeBuilder<FollowTransform>& type);
};

}  // namespace zarq
