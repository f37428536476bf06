/*
 * Moves and turns the object toward its target each frame, and leaves it in place without one.
 */
#include "camera/CameraSmoothFollowZarq.h"

#include "engine/core/World.h"

namespace zarq {

void CameraSmoothFollowZarq::Describe(TypeBuilder<CameraSmoothFollowZarq>& type) {
  type.Field("target", &CameraSmoothFollowZarq::target)
      .Field("movementTime", &CameraSmoothFollowZarq::movementTime)
      .Field("rotationSpeed", &CameraSmoothFollowZarq::rotationSpeed)
      .Field("refPos", &CameraSmoothFollowZarq::refPos);
}
ZARQ_REGISTER(CameraSmoothFollowZarq);

void CameraSmoothFollowZarq::OnFrame() {
  if (!target) return;
  const float dt = world().time().deltaTime();
  const Transform& goal = target->transform();
  // refPos is both read and updated here; clearing it between frames would make the motion start
  // from rest again.
  transform().SetPosition(
      SmoothDamp(transform().position(), goal.position(), refPos, movementTime, dt));
  // At the default speed of 0.1, a 0.02 s frame closes 0.002 of the remaining turn.
  transform().SetRotation(Slerp(transform().rotation(), goal.rotation(), rotationSpeed * dt));
}

}  // namespace zarq
