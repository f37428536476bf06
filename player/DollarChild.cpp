#include "player/DollarChild.h"

#include "engine/animation/SplineFollower.h"

namespace zarq {

void DollarChild::Describe(TypeBuilder<DollarChild>& type) {
  type.Field("offset", &DollarChild::offset);
}
ZARQ_REGISTER(DollarChild);

void DollarChild::OnFrame() {
  // Handed on every frame, so a spacing set by a stage event takes hold on the next one.
  if (SplineFollower* follower = GetComponent<SplineFollower>()) follower->followDistance = offset;
}

}  // namespace zarq
