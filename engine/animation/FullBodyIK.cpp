/*
 * Lists the solver's weight and its five effector targets under their field names and registers
 * the component; the code here moves nothing itself.
 */
#include "engine/animation/FullBodyIK.h"

namespace zarq {

void FullBodyIK::Describe(TypeBuilder<FullBodyIK>& type) {
  type.Field("positionWeight", &FullBodyIK::positionWeight)
      .Field("bodyTarget", &FullBodyIK::bodyTarget)
      .Field("leftHandTarget", &FullBodyIK::leftHandTarget)
      .Field("rightHandTarget", &FullBodyIK::rightHandTarget)
      .Field("leftFootTarget", &FullBodyIK::leftFootTarget)
      .Field("rightFootTarget", &FullBodyIK::rightFootTarget);
}
ZARQ_REGISTER(FullBodyIK);

}  // namespace zarq
