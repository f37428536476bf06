#pragma once
// Keeps a health bar above its owner and turned like the camera, so that it faces the player.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class HpBarPosition : public Component {
 public:
  float distY = 0.0f;
  float distZ = 0.0f;
  Ref<SceneObject> owner;

  void OnFrame() override;
  static void Describe(TypeBuilder<HpBarPosition>& type);
};

}  // namespace zarq
