#include "engine/camera/CameraShake.h"

#include "engine/core/World.h"

namespace zarq {

void CameraShake::Shake(float newIntensity, bool newVertical, float newDuration) {
  intensity = newIntensity;
  vertical = newVertical;
  duration = newDuration;
  elapsed_ = 0.0;
  shaking_ = newIntensity > 0.0f && newDuration > 0.0f;
  if (!shaking_) offset_ = Vec3(0.0f);
  // One draw from the world's source per shake, however many frames it lasts, so the frame
  // rate does not shift the game's other random draws.
  if (shaking_) random_.Seed(world().random().NextBits());
}

void CameraShake::Stop() {
  shaking_ = false;
  offset_ = Vec3(0.0f);
}

// The offset is drawn after the frame's updates so the brain, which runs next, reads this
// frame's value. A paused game (no game time passing) keeps the camera where it was.
void CameraShake::OnAfterFrame() {
  if (!shaking_) return;
  const float delta = world().time().deltaTime();
  if (delta <= 0.0f) return;
  elapsed_ += delta;
  if (elapsed_ >= Time::DelaySeconds(duration)) {
    Stop();
    return;
  }
  const float strength = intensity * (1.0f - static_cast<float>(elapsed_) / duration);
  offset_.x = random_.Range(-strength, strength);
  offset_.y = vertical ? random_.Range(-strength, strength) : 0.0f;
  offset_.z = random_.Range(-strength, strength);
}

void CameraShake::OnDisabled() {
  Stop();
}

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
  type.Field("intensity", &CameraShake::intensity)
      .Field("vertical", &CameraShake::vertical)
      .Field("duration", &CameraShake::duration);
}
ZARQ_REGISTER(CameraShake);

}  // namespace zarq
