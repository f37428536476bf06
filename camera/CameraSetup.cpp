/*
 * Registers a component that only holds one described camera setup.
 */
#include "camera/CameraSetup.h"

namespace zarq {

void CameraSetup::Describe(TypeBuilder<CameraSetup>& type) {
  type.Field("camSetup", &CameraSetup::camSetup);
}
ZARQ_REGISTER(CameraSetup);

}  // namespace zarq
