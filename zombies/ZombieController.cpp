#include "zombies/ZombieController.h"

#include "level/EventingScript.h"

namespace zarq {

void ZombieController::Describe(TypeBuilder<ZombieController>& type) {
  type.Field("boss", &ZombieController::boss)
      .Field("zombieBehaviour", &ZombieController::zombieBehaviour)
      .Field("_zombieMechanismBehaviour", &ZombieController::_zombieMechanismBehaviour)
      .Field("_targetSeeRange", &ZombieController::_targetSeeRange)
      .Field("_eventingScripts", &ZombieController::_eventingScripts)
      .Field("dontStartMusic", &ZombieController::dontStartMusic)
      .Field("_groundYPos", &ZombieController::_groundYPos)
      .Field("_lives", &ZombieController::_lives)
      .Field("_health", &ZombieController::_health)
      .Field("_healthStarted", &ZombieController::_healthStarted)
      .Operation("SetZombieSkin", &ZombieController::SetZombieSkin);
}
ZARQ_REGISTER(ZombieController);

void ZombieController::SetZombieSkin() {}

}  // namespace zarq
