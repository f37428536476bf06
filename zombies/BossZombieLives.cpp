/*
 * Binds each field of an extra boss life to the name its record uses.
 */
#include "zombies/BossZombieLives.h"

#include "level/EventingScript.h"

namespace zarq {

void BossZombieLives::Describe(RecordBuilder<BossZombieLives>& record) {
  record.Field("forceSpawnOne", &BossZombieLives::forceSpawnOne)
      .Field("eventingScripts", &BossZombieLives::eventingScripts);
}

}  // namespace zarq
