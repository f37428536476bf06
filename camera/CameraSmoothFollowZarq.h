#pragma once
// A camera that glides to whatever goal the level gives it: the position settles with a
// critically damped spring, the rotation eases toward the goal's.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class CameraSmoothFollowZarq : public Component {
 public:
  Ref<SceneObject> target;
  float movementTime = 1.0f;  // smoothing time of the position, seconds
  float rotationSpeed = 0.1f;
  Vec3 refPos{0.0f};  // the smoothing velocity carried between frames

  void OnFrame() override;

  static void Describe(TypeBuilder<CameraSmoothFollowZarq>& type);
};

}  // namespace zarq
