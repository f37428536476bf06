/*
 * Looks up the level's GameManager once at start and keeps the reference for the component's later
 * use.
 */
#include "effects/Thrower.h"

#include "engine/core/World.h"
#include "level/GameManager.h"

namespace zarq {

void Thrower::Describe(TypeBuilder<Thrower>& type) {
  type.Field("_gameManager", &Thrower::_gameManager);
}
ZARQ_REGISTER(Thrower);

void Thrower::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
}

}  // namespace zarq
