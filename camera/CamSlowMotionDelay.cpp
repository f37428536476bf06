#include "camera/CamSlowMotionDelay.h"

namespace zarq {

void CamSlowMotionDelay::Describe(TypeBuilder<CamSlowMotionDelay>&) {}
ZARQ_REGISTER(CamSlowMotionDelay);

}  // namespace zarq
