/*
 * Steps in a straight line toward its goal in the after-frame call.
 */
#include "camera/FollowObject.h"

namespace zarq {

void FollowObject::Describe(TypeBuilder<FollowObject>& type) {
  type.Field("following", &FollowObject::following).Field("interested", &FollowObject::interested);
}
ZARQ_REGISTER(FollowObject);

void FollowObject::OnAfterFrame() {
  if (!following) return;
  constexpr float kBelow = 32.0f;
  const Vec3 target = following->transform().position() - Vec3(0.0f, kBelow, 0.0f);
  // At 0.5 a gap of 2 takes four frames, and the last step stops on the goal.
  transform().SetPosition(MoveTowards(transform().position(), target, interested));
}

}  // namespace zarq
