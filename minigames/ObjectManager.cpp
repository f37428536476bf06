/*
 * Registers nine lists of loose items as level fields and does nothing else with them. The
 * wardrobe content check counts these lists against the goals of the levels and spells the same
 * field names in its errors.
 */
#include "minigames/ObjectManager.h"

namespace zarq {

void ObjectManager::Describe(TypeBuilder<ObjectManager>& type) {
  type.Field("L1Object", &ObjectManager::L1Object)
      .Field("L4Object", &ObjectManager::L4Object)
      .Field("L2JeanObject", &ObjectManager::L2JeanObject)
      .Field("L2TshirtObject", &ObjectManager::L2TshirtObject)
      .Field("L2ShoesObject", &ObjectManager::L2ShoesObject)
      .Field("l3TshirtObject", &ObjectManager::l3TshirtObject)
      .Field("l3BeltObject", &ObjectManager::l3BeltObject)
      .Field("l3GiftObject", &ObjectManager::l3GiftObject)
      .Field("l3HandBagObject", &ObjectManager::l3HandBagObject);
}
ZARQ_REGISTER(ObjectManager);

}  // namespace zarq
