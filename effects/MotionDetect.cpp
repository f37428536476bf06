/*
 * Turns the change of pose between two frames into an amplitude and writes it to the material.
 * Each frame compares against the pose stored by the frame before, then stores its own for the
 * next.
 */
#include "effects/MotionDetect.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zarq {

void MotionDetect::Describe(TypeBuilder<MotionDetect>& type) {
  type.Field("targetMat", &MotionDetect::targetMat)
      .Field("sensitivity", &MotionDetect::sensitivity)
      .Field("decayRate", &MotionDetect::decayRate)
      .Field("maxAmplitude", &MotionDetect::maxAmplitude)
      .Field("amp", &MotionDetect::amp)
      .Field("movementDelta", &MotionDetect::movementDelta)
      .Field("lastPos", &MotionDetect::lastPos);
}
ZARQ_REGISTER(MotionDetect);

void MotionDetect::OnStart() {
  // Without a stored pose the first frame would measure the object's distance from the origin as
  // movement.
  RememberPose();
}

// Turning counts a quarter as much as moving, measured on the rotation's x, y and z.
void MotionDetect::OnFrame() {
  const Vec3 moved = lastPos - transform().position();
  const Quat rotation = transform().rotation();
  const float turned = std::abs(lastRot.x - rotation.x) + std::abs(lastRot.y - rotation.y) +
                       std::abs(lastRot.z - rotation.z);
  movementDelta = glm::length(moved) + turned * 0.25f;
  const float delta = world().time().deltaTime();
  // At sensitivity 1, moving 0.5 units in a 0.02 second frame adds 0.01; the default decay then
  // takes off 0.0008.
  amp += sensitivity * delta * movementDelta;
  amp -= decayRate * decayRate * delta;
  amp = Clamp(amp, 0.0f, maxAmplitude);
  if (targetMat) targetMat->SetFloat("_Amp", amp);
  RememberPose();
}

void MotionDetect::RememberPose() {
  lastPos = transform().position();
  lastRot = transform().rotation();
}

}  // namespace zarq
