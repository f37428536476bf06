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
  static void Describe(TypeBuilder<DamageIndicator>& type);
};

}  // namespace zarq
