#include "player/ConstantRotation.h"

#include "engine/core/World.h"

namespace zarq {

void ConstantRotation::Describe(TypeBuilder<ConstantRotation>& type) {
  type.Field("rotationSpeed", &ConstantRotation::rotationSpeed);
}
ZARQ_REGISTER(ConstantRotation);

void ConstantRotation::OnFrame() {
  transform().Rotate(rotationSpeed * world().time().deltaTime());
}

}  // namespace zarq
