/*
 * Works out the pose a virtual camera asks for, and reports the component to the director as it is
 * enabled and disabled.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraDirector.h"

namespace zarq {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("fieldOfView", &VirtualCamera::fieldOfView)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt);
}
ZARQ_REGISTER(VirtualCamera);

CameraPose VirtualCamera::pose() const {
  CameraPose view{transform().position(), transform().rotation(), fieldOfView};
  if (follow) view.position = follow->transform().position();
  if (lookAt) {
    // Measured from the position `follow` has already set, so the follow step must come first.
    const Vec3 toTarget = lookAt->transform().position() - view.position;
    // A target closer than about a millionth of a unit gives no usable direction, so the object's
    // own rotation stays.
    if (glm::dot(toTarget, toTarget) > 1e-12f) view.rotation = LookRotation(toTarget);
  }
  return view;
}

void VirtualCamera::OnEnabled() {
  if (CameraDirector* director = world().FindService<CameraDirector>()) {
    shownOrder_ = director->NextShownOrder();
    director->Enlist(*this);
  }
}

void VirtualCamera::OnDisabled() {
  if (CameraDirector* director = world().FindService<CameraDirector>()) director->Drop(*this);
}

}  // namespace zarq
