/*
 * Describes and registers the box collider's type, listing the inherited `isTrigger` beside its
 * own fields.
 */
#include "engine/physics/BoxCollider.h"

namespace zarq {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Field("isTrigger", &BoxCollider::isTrigger)
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size);
}
ZARQ_REGISTER(BoxCollider);

}  // namespace zarq
