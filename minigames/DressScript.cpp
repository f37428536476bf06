/*
 * Registers the component by type alone; it describes no fields or operations.
 */
#include "minigames/DressScript.h"

namespace zarq {

void DressScript::Describe(TypeBuilder<DressScript>&) {}
ZARQ_REGISTER(DressScript);

}  // namespace zarq
