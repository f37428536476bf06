#include "audio/VibrationController.h"

namespace zarq {

void VibrationController::Describe(TypeBuilder<VibrationController>&) {}
ZARQ_REGISTER(VibrationController);

}  // namespace zarq
