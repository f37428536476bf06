#pragma once
// Plays a cut scene for a stage event.
#include "engine/TypeRegistry.h"

namespace zarq {

class GameManager;

class CutSceneScript : public Component {
 public:
  Ref<GameManager> _gameManager;

  static void Describe(TypeBuilder<CutSceneScript>& type);
};

}  // namespace zarq
