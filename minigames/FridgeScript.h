#pragma once
// The wardrobe shelf-stocking game.
#include "engine/TypeRegistry.h"

namespace zarq {

class GameManager;

class FridgeScript : public Component {
 public:
  Ref<GameManager> _gameManager;

  void Setup(GameManager* gameManager);
  static void Describe(TypeBuilder<FridgeScript>& type);
};

}  // namespace zarq
