/*
 * Turns by a share of the remaining angle each frame, so the motion slows as it nears the object.
 */
#include "camera/LookAtObject.h"

#include "engine/core/World.h"

namespace zarq {

void LookAtObject::Describe(TypeBuilder<LookAtObject>& type) {
  type.Field("lookAtObj", &LookAtObject::lookAtObj).Field("damp", &LookAtObject::damp);
}
ZARQ_REGISTER(LookAtObject);

void LookAtObject::OnFrame() {
  if (!lookAtObj) return;
  const Quat looking = LookRotation(lookAtObj->transform().position() - transform().position());
  // A damp of 5 and a 0.02 s frame give a share of 0.1.
  transform().SetRotation(
      Slerp(transform().rotation(), looking, world().time().deltaTime() * damp));
}

}  // namespace zarq
