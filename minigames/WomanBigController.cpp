#include "minigames/WomanBigController.h"

namespace zarq {

void WomanBigController::Describe(TypeBuilder<WomanBigController>&) {}
ZARQ_REGISTER(WomanBigController);

}  // namespace zarq
