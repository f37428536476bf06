#include "minigames/L3Controller.h"

namespace zarq {

void L3Controller::Describe(TypeBuilder<L3Controller>&) {}
ZARQ_REGISTER(L3Controller);

}  // namespace zarq
