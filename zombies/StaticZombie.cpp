/*
 * Binds the fields of a zombie's starting set-up to their record names. The lives are a list of
 * another record type, which names its own fields in its own Describe, so a change to either
 * struct belongs in the matching description.
 */
#include "zombies/StaticZombie.h"

#include "level/EventingScript.h"
#include "zombies/ZombieController.h"

namespace zarq {

void StaticZombie::Describe(RecordBuilder<StaticZombie>& record) {
  record.Field("zombieGO", &StaticZombie::zombieGO)
      .Field("zombieController", &StaticZombie::zombieController)
      .Field("position", &StaticZombie::position)
      .Field("boss", &StaticZombie::boss)
      .Field("lives", &StaticZombie::lives)
      .Field("zombieBehaviour", &StaticZombie::zombieBehaviour)
      .Field("zombieMechanismBehaviour", &StaticZombie::zombieMechanismBehaviour)
      .Field("dontStartMusic", &StaticZombie::dontStartMusic)
      .Field("deactiveOnStart", &StaticZombie::deactiveOnStart)
      .Field("targetSeeRange", &StaticZombie::targetSeeRange)
      .Field("health", &StaticZombie::health)
      .Field("eventingScripts", &StaticZombie::eventingScripts);
}

}  // namespace zarq
