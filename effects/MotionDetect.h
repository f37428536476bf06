#pragma once
// Makes a material glow while its object moves or turns; the glow fades when it stops.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace zarq {

class MotionDetect : public Component {
 public:
  AssetRef<Material> targetMat;  // receives "_Amp"
  float sensitivity = 1.0f;
  float decayRate = 0.2f;  // squared: the default fades 0.04 a second
  float maxAmplitude = 10.0f;
  float amp = 0.0f;
  float movementDelta = 0.0f;
  Vec3 lastPos{0.0f};
  Quat lastRot = kNoRotation;

  void OnStart() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<MotionDetect>& type);

 private:
  void RememberPose();
};

}  // namespace zarq
