#pragma once
// The multiplier run's camera holder: it stays a fixed distance behind the saucer it follows
// on the track's centre line and eases to a height above it, after every other frame update
// so that it sees where the saucer went this frame.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SmoothUFOFollower : public Component {
 public:
  Ref<SceneObject> target;
  Vec3 Offset{0.0f, 7.0f, 40.0f};
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;  // kept for the level data; nothing reads it

  void OnAfterFrame() override;
  static void Describe(TypeBuilder<SmoothUFOFollower>& type);
};

}  // namespace zarq
