#pragma once
// The wardrobe shelf-stocking game.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class VirtualCamera;

class FridgeScript : public Component {
 public:
  Ref<GameManager> _gameManager;
  // The shelf game's base view, which the director's shelf views replace and give back.
  Ref<VirtualCamera> activeVurtualCam;

  void Setup(GameManager* gameManager);
  // A shelf view was opened: the game's windows give way to it. They come with the shelf game.
  void WindowNonActive() {}
  static void Describe(TypeBuilder<FridgeScript>& type);
};

}  // namespace zarq
