/*
 * Registers one operation by name; calling it returns without changing anything.
 */
#include "camera/ShakeCamera.h"

namespace zarq {

void ShakeCamera::Describe(TypeBuilder<ShakeCamera>& type) {
  type.Operation("SetupSC", &ShakeCamera::SetupSC);
}
ZARQ_REGISTER(ShakeCamera);

void ShakeCamera::SetupSC() {}

}  // namespace zarq
