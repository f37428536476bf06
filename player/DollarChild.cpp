#include "player/DollarChild.h"

#include "engine/animation/SplineFollower.h"

namespace zarq {

void DollarChild::Describe(TypeBuilder<DollarChild>& type) {
  type.Field("offset", &DollarChild::offset);
}
ZARQ_REGISTER(DollarChild);

SplineFollower* DollarChild::follower() {
  SplineFollower* found = follower_.get();
  if (!found || &found->object() != &object()) {
    found = GetComponent<SplineFollower>();
    follower_ = Ref<SplineFollower>(found);
  }
  return found;
}

void DollarChild::OnFrame() {
  // Handed on every frame, so a spacing set by a stage event takes hold on the next one.
  if (SplineFollower* trailing = follower()) trailing->followDistance = offset;
}

}  // namespace zarq
