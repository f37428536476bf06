/*
 * Describes and registers the capsule collider's type, listing the inherited `isTrigger` beside
 * its own fields.
 */
#include "engine/physics/CapsuleCollider.h"

namespace zarq {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Field("isTrigger", &CapsuleCollider::isTrigger)
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}
ZARQ_REGISTER(CapsuleCollider);

}  // namespace zarq
