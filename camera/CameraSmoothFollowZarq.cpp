#include "camera/CameraSmoothFollowZarq.h"

namespace zarq {

void CameraSmoothFollowZarq::Describe(TypeBuilder<CameraSmoothFollowZarq>&) {}
ZARQ_REGISTER(CameraSmoothFollowZarq);

}  // namespace zarq
