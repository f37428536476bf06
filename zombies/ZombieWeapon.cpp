#include "zombies/ZombieWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "zombies/ZombieController.h"

namespace zarq {

void ZombieWeapon::Describe(TypeBuilder<ZombieWeapon>& type) {
  type.Field("damage", &ZombieWeapon::damage).Field("bodyPart", &ZombieWeapon::bodyPart);
}
ZARQ_REGISTER(ZombieWeapon);

// The body collider sits on the zombie's brain; its muscles and loose pieces are not it.
void ZombieWeapon::OnTriggerEntered(Collider& other) {
  if (ZombieController* zombie = other.object().GetComponent<ZombieController>())
    zombie->GetHitNew(damage, bodyPart);
}

}  // namespace zarq
