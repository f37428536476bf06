/*
 * Copies the followed object's y and z each frame and pins x to 0, so (3, 1, 40) becomes (0, 1,
 * 40).
 */
#include "camera/FollowAnObject.h"

namespace zarq {

void FollowAnObject::Describe(TypeBuilder<FollowAnObject>& type) {
  type.Field("followObject", &FollowAnObject::followObject);
}
ZARQ_REGISTER(FollowAnObject);

void FollowAnObject::OnFrame() {
  if (!followObject) return;
  const Vec3 target = followObject->transform().position();
  transform().SetPosition({0.0f, target.y, target.z});
}

}  // namespace zarq
