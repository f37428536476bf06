/*
 * Registers the holder's kind as a field that level data can set.
 */
#include "minigames/StatuCheck.h"

namespace zarq {

void StatuCheck::Describe(TypeBuilder<StatuCheck>& type) {
  type.Field("holderStatus", &StatuCheck::holderStatus);
}
ZARQ_REGISTER(StatuCheck);

}  // namespace zarq
