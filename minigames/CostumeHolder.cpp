/*
 * Registers CostumeHolder with no fields, since it holds no data.
 */
#include "minigames/CostumeHolder.h"

namespace zarq {

void CostumeHolder::Describe(TypeBuilder<CostumeHolder>&) {}
ZARQ_REGISTER(CostumeHolder);

}  // namespace zarq
