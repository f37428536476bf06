#pragma once
// The duel's damage bar: a bar with a needle that swings about the vertical axis until the
// stop button freezes it.
#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class DamageIndicator : public Component {
 public:
  Ref<SceneObject> backgroundBar;
  Ref<SceneObject> indicator;
  Ref<Animator> indicatorAnimator;

  void OnStart() override;
  void ActivateDamageIndicator();
  void HideDamageIndicator();
  void StartPlaying();
  void StopPlaying();
  // The needle's turn about the vertical axis, in degrees from 0 up to 360.
  float NeedleAngle() const;
  static void Describe(TypeBuilder<DamageIndicator>& type);
};

// The strength of the duel's blow where the needle stopped: 50 within 45 degrees either side
// of straight ahead (both ends included), 40 elsewhere.
int DamageBarHitSpeedAt(float needleDegrees);

}  // namespace zarq
