/*
 * Adds a small turn to the object's local rotation each frame, rebuilding the quaternion only when
 * the frame's angles differ from the last ones.
 */
#include "player/ConstantRotation.h"

#include <cstring>

#include "engine/core/World.h"

namespace zarq {

void ConstantRotation::Describe(TypeBuilder<ConstantRotation>& type) {
  type.Field("rotationSpeed", &ConstantRotation::rotationSpeed);
}
ZARQ_REGISTER(ConstantRotation);

void ConstantRotation::OnFrame() {
  const Vec3 step = rotationSpeed * world().time().deltaTime();
  if (!turned_ || std::memcmp(&step, &lastStep_, sizeof step) != 0) {
    lastTurn_ = FromEuler(step);
    lastStep_ = step;
    turned_ = true;
  }
  Transform& own = transform();
  // Multiplying on the right turns about the object's own axes; on the left it would use the
  // parent's.
  own.localRotation = own.localRotation * lastTurn_;  // Rotate(step)
}

}  // namespace zarq
