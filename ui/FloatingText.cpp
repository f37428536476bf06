/*
 * Destroys the object after the length of the clip playing when the component is enabled; without
 * an animator or a clip the object stays. SetText replaces the label's text and has no effect on
 * that timer.
 */
#include "ui/FloatingText.h"

#include <fmt/core.h>

#include "engine/core/World.h"

namespace zarq {

void FloatingText::Describe(TypeBuilder<FloatingText>& type) {
  type.Field("animator", &FloatingText::animator)
      .Field("damageText", &FloatingText::damageText)
      .Operation("SetText", &FloatingText::SetText);
}
ZARQ_REGISTER(FloatingText);

void FloatingText::OnEnabled() {
  const AnimationState* clip = animator ? animator->currentClip() : nullptr;
  world().log().Info(fmt::format("{}", clip ? 1 : 0));
  if (clip) StartRoutine(DestroyAfterIE(animator->currentClipLength()));
}

Routine FloatingText::DestroyAfterIE(float seconds) {
  // The wait suspends the routine, so OnEnabled does not block.
  co_await Wait(seconds);
  world().Destroy(object());
}

void FloatingText::SetText(std::string text) {
  if (damageText) damageText->text = std::move(text);
}

}  // namespace zarq
