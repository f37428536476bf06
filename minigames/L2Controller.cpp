#include "minigames/L2Controller.h"

namespace zarq {

void L2Controller::Describe(TypeBuilder<L2Controller>&) {}
ZARQ_REGISTER(L2Controller);

}  // namespace zarq
