#include "camera/CameraFollow.h"

namespace zarq {

void CameraFollow::Describe(TypeBuilder<CameraFollow>&) {}
ZARQ_REGISTER(CameraFollow);

}  // namespace zarq
