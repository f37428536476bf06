/*
 * Registers the component and describes its one field, the holder list.
 */
#include "minigames/FridgeBoxHolder.h"

namespace zarq {

void FridgeBoxHolder::Describe(TypeBuilder<FridgeBoxHolder>& type) {
  type.Field("Holders", &FridgeBoxHolder::Holders);
}
ZARQ_REGISTER(FridgeBoxHolder);

}  // namespace zarq
