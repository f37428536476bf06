#include "ui/DamageIndicator.h"

namespace zarq {

void DamageIndicator::Describe(TypeBuilder<DamageIndicator>&) {}
ZARQ_REGISTER(DamageIndicator);

}  // namespace zarq
