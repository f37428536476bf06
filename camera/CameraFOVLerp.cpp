#include "camera/CameraFOVLerp.h"

namespace zarq {

void CameraFOVLerp::Describe(TypeBuilder<CameraFOVLerp>&) {}
ZARQ_REGISTER(CameraFOVLerp);

}  // namespace zarq
