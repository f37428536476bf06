#include "engine/render/SelfHidingEffect.h"

#include "engine/core/SceneObject.h"

namespace zarq {

void SelfHidingEffect::Describe(TypeBuilder<SelfHidingEffect>& type) {
  type.Field("duration", &SelfHidingEffect::duration)
      .Field("playing", &SelfHidingEffect::playing)
      .Field("plays", &SelfHidingEffect::plays);
}
ZARQ_REGISTER(SelfHidingEffect);

void SelfHidingEffect::OnEnabled() {
  playing = true;
  ++plays;
  StartRoutine(PlayThenHide());
}

void SelfHidingEffect::OnDisabled() {
  playing = false;
}

Routine SelfHidingEffect::PlayThenHide() {
  co_await Wait(duration);
  object().SetShown(false);
}

}  // namespace zarq
