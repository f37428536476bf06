/*
 * Each frame copies the main camera's rotation and places the object at the owner's position plus
 * (0, distY, distZ) along the world axes; a missing camera or owner skips its half.
 */
#include "ui/HpBarPosition.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"

namespace zarq {

void HpBarPosition::Describe(TypeBuilder<HpBarPosition>& type) {
  type.Field("distY", &HpBarPosition::distY)
      .Field("distZ", &HpBarPosition::distZ)
      .Field("owner", &HpBarPosition::owner);
}
ZARQ_REGISTER(HpBarPosition);

void HpBarPosition::OnFrame() {
  if (const Camera* camera = Camera::Main(world()))
    transform().SetRotation(camera->transform().rotation());
  if (owner) transform().SetPosition(owner->transform().position() + Vec3(0.0f, distY, distZ));
}

}  // namespace zarq
