#pragma once
// Where the player starts, with settings the level designer keeps beside it.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class PlayerSetup : public Component {
 public:
  Ref<SceneObject> playerPosition;
  float characterSpeed = 10.0f;
  bool dontUsePlayerPosition = false;

  void OnCreated() override { playerPosition = Ref<SceneObject>(object()); }

  static void Describe(TypeBuilder<PlayerSetup>& type);
};

}  // namespace zarq
