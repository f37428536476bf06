#include "level/EventingScript.h"

#include "level/GameManager.h"

namespace zarq {

void EventingScript::Describe(TypeBuilder<EventingScript>& type) {
  type.Field("_gameManager", &EventingScript::_gameManager)
      .Operation("ExecuteEvents", &EventingScript::ExecuteEvents);
}
ZARQ_REGISTER(EventingScript);

void EventingScript::SetupE(GameManager* gameManager) {
  _gameManager = Ref<GameManager>(gameManager);
}
void EventingScript::ExecuteEvents() {}

}  // namespace zarq
