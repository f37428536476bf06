#pragma once
// Shakes the camera it sits on for a while. The camera brain adds CurrentOffset() to the main
// camera's position after it has written the pose, so the shake never fights the blend.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace zarq {

class CameraShake : public Component {
 public:
  float intensity = 0.0f;  // the largest offset, in metres, at the start of a shake
  bool vertical = false;   // horizontal shakes keep y still
  float duration = 0.0f;   // game seconds

  // Starts a shake over any running one. A duration or intensity of 0 or less stops shaking.
  void Shake(float intensity, bool vertical, float duration);
  void Stop();
  bool isShaking() const { return shaking_; }
  // This frame's offset: random within intensity, fading linearly to zero over the duration.
  Vec3 CurrentOffset() const { return offset_; }

  void OnAfterFrame() override;
  void OnDisabled() override;

  static void Describe(TypeBuilder<CameraShake>& type);

 private:
  bool shaking_ = false;
  double elapsed_ = 0.0;  // game seconds into the shake
  Vec3 offset_{0.0f};
  Random random_;
};

}  // namespace zarq
