#pragma once
// A stage event: runs its action records when a stage ends, a zombie dies or a timeline fires.
#include "engine/TypeRegistry.h"

namespace zarq {

class GameManager;

class EventingScript : public Component {
 public:
  Ref<GameManager> _gameManager;

  void SetupE(GameManager* gameManager);
  void ExecuteEvents();
  static void Describe(TypeBuilder<EventingScript>& type);
};

}  // namespace zarq
