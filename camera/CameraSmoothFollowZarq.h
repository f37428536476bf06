#pragma once
// The smooth follow camera of the final views.
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraSmoothFollowZarq : public Component {
 public:
  Ref<SceneObject> target;
  float movementTime = 1.0f;
  float rotationSpeed = 0.1f;
  static void Describe(TypeBuilder<CameraSmoothFollowZarq>& type);
};

}  // namespace zarq
