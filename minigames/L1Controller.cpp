#include "minigames/L1Controller.h"

namespace zarq {

void L1Controller::Describe(TypeBuilder<L1Controller>&) {}
ZARQ_REGISTER(L1Controller);

}  // namespace zarq
