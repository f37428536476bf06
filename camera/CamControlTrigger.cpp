/*
 * Registers the zone component, whose one described field is its whole camera setup.
 */
#include "camera/CamControlTrigger.h"

namespace zarq {

void CamControlTrigger::Describe(TypeBuilder<CamControlTrigger>& type) {
  type.Field("camSetup", &CamControlTrigger::camSetup);
}
ZARQ_REGISTER(CamControlTrigger);

}  // namespace zarq
