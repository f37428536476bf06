/*
 * Follows the target with an eased height but an exact distance.
 */
#include "level/SmoothUFOFollower.h"

#include "engine/core/World.h"

namespace zarq {

void SmoothUFOFollower::Describe(TypeBuilder<SmoothUFOFollower>& type) {
  type.Field("target", &SmoothUFOFollower::target)
      .Field("Offset", &SmoothUFOFollower::Offset)
      .Field("heightDamping", &SmoothUFOFollower::heightDamping)
      .Field("rotationDamping", &SmoothUFOFollower::rotationDamping);
}
ZARQ_REGISTER(SmoothUFOFollower);

void SmoothUFOFollower::OnAfterFrame() {
  if (!target) return;
  const Vec3 followed = target->transform().position();
  // At damping 2 and a 0.02 second frame the fraction is 0.04: from height 5 towards 10 it moves
  // to 5.2.
  const float height = Lerp(transform().position().y, followed.y + Offset.y,
                            heightDamping * world().time().deltaTime());
  // Depth is not eased: a target at z 100 puts the holder at 60.
  transform().SetPosition({0.0f, height, followed.z - Offset.z});
}

}  // namespace zarq
