/*
 * Publishes the flag, which start-up sets to true whatever was loaded.
 */
#include "player/IsActive.h"

namespace zarq {

void IsActive::Describe(TypeBuilder<IsActive>& type) {
  type.Field("isActive", &IsActive::isActive);
}
ZARQ_REGISTER(IsActive);

}  // namespace zarq
