/*
 * Registers two operations that can be called by name; either call returns at once and leaves all
 * state as it was.
 */
#include "camera/CamSlowMotionDelay.h"

namespace zarq {

void CamSlowMotionDelay::Describe(TypeBuilder<CamSlowMotionDelay>& type) {
  type.Operation("SlowMotionEffect", &CamSlowMotionDelay::SlowMotionEffect)
      .Operation("EndMotionEffect", &CamSlowMotionDelay::EndMotionEffect);
}
ZARQ_REGISTER(CamSlowMotionDelay);

void CamSlowMotionDelay::SlowMotionEffect(float) {}
void CamSlowMotionDelay::EndMotionEffect() {}

}  // namespace zarq
