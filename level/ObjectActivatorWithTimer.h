#pragma once
// Holds its object's animation still until the player has been running for
// `activationSecond` seconds, then lets it play; once per level load, and never after the
// level has finished.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Animator;

class ObjectActivatorWithTimer : public Component {
 public:
  Ref<GameManager> _gameManager;
  int activationSecond = 0;
  bool activated = false;
  float timer = 0.0f;
  Ref<Animator> _ANIMATOR;

  void OnStart() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<ObjectActivatorWithTimer>& type);
};

}  // namespace zarq
