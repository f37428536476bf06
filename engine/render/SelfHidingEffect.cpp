/*
 * Being enabled starts a routine that waits for the duration and then hides the object, with the
 * counters and the flag showing how far things are.
 */
#include "engine/render/SelfHidingEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace zarq {

void SelfHidingEffect::Describe(TypeBuilder<SelfHidingEffect>& type) {
  type.Field("duration", &SelfHidingEffect::duration)
      .Field("playing", &SelfHidingEffect::playing)
      .Field("plays", &SelfHidingEffect::plays)
      .Field("particles", &SelfHidingEffect::particles)
      .Field("particleColor", &SelfHidingEffect::particleColor)
      .Field("confetti", &SelfHidingEffect::confetti)
      .Field("spread", &SelfHidingEffect::spread)
      .Field("particleSize", &SelfHidingEffect::particleSize);
}
ZARQ_REGISTER(SelfHidingEffect);

void SelfHidingEffect::OnEnabled() {
  playing = true;
  ++plays;
  // The start in game time, from which the age of the play can be worked out.
  startedAt = world().time().time();
  StartRoutine(PlayThenHide());
}

void SelfHidingEffect::OnDisabled() {
  playing = false;
}

Routine SelfHidingEffect::PlayThenHide() {
  co_await Wait(duration);
  // The routine leaves `playing` alone; clearing it belongs to OnDisabled, which also covers a
  // play cut short.
  object().SetShown(false);
}

}  // namespace zarq
