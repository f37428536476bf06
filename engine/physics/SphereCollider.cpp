/*
 * Gives the type registry the sphere collider's trigger flag, centre and radius under their field
 * names.
 */
#include "engine/physics/SphereCollider.h"

namespace zarq {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Field("isTrigger", &SphereCollider::isTrigger)
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
}
ZARQ_REGISTER(SphereCollider);

}  // namespace zarq
