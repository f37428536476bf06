/*
 * Takes position and yaw from two independent references, so either may be empty while the other
 * still works.
 */
#include "camera/FollowTransform.h"

namespace zarq {

void FollowTransform::Describe(TypeBuilder<FollowTransform>& type) {
  type.Field("positionObj", &FollowTransform::positionObj)
      .Field("rotationObj", &FollowTransform::rotationObj);
}
ZARQ_REGISTER(FollowTransform);

void FollowTransform::OnFrame() {
  if (positionObj) transform().SetPosition(positionObj->transform().position());
  if (rotationObj) {
    // Angles are written as a full set, so the current ones are read first.
    Vec3 angles = transform().eulerAngles();
    angles.y = rotationObj->transform().eulerAngles().y;
    transform().SetEulerAngles(angles);
  }
}

}  // namespace zarq
