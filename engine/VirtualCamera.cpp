/*
 * Registers the virtual camera, with its priority, field of view and two object references as
 * named fields.
 */
#include "engine/VirtualCamera.h"

namespace zarq {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt);
}
ZARQ_REGISTER(VirtualCamera);

}  // namespace zarq
