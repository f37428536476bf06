/*
 * Aims straight at the target in the after-frame call; without a target the pose stands.
 */
#include "camera/HeadLookAt.h"

namespace zarq {

void HeadLookAt::Describe(TypeBuilder<HeadLookAt>& type) {
  type.Field("target", &HeadLookAt::target);
}
ZARQ_REGISTER(HeadLookAt);

void HeadLookAt::OnAfterFrame() {
  if (target) transform().LookAt(target->transform().position());
}

}  // namespace zarq
