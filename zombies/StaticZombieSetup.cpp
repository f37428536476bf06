/*
 * Registers the start marker and exposes its whole record as one field.
 */
#include "zombies/StaticZombieSetup.h"

namespace zarq {

void StaticZombieSetup::Describe(TypeBuilder<StaticZombieSetup>& type) {
  type.Field("staticZombie", &StaticZombieSetup::staticZombie);
}
ZARQ_REGISTER(StaticZombieSetup);

}  // namespace zarq
