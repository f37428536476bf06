#pragma once
// A throwing prop; so far it only knows the level's director.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class Thrower : public Component {
 public:
  Ref<GameManager> _gameManager;

  void OnStart() override;
  static void Describe(TypeBuilder<Thrower>& type);
};

}  // namespace zarq
