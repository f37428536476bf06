#pragma once
// Sits on an animation state of the player's controller and remembers the player the first
// time that state is entered.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class ZarqPlayerController;

class PlayerActiveState : public Component {
 public:
  Ref<ZarqPlayerController> _playerController;

  // The animation controller of `animated` entered the state this behaviour sits on.
  void OnStateEnter(SceneObject& animated);

  static void Describe(TypeBuilder<PlayerActiveState>& type);
};

}  // namespace zarq
