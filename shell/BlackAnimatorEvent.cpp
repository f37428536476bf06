/*
 * Passes named operations on to the linked Black: two switch its loading indicator, and GoToScene
 * starts loading the scene name Black already holds. With no Black linked, or no indicator on it,
 * the calls do nothing.
 */
#include "shell/BlackAnimatorEvent.h"

#include "shell/Black.h"

namespace zarq {

void BlackAnimatorEvent::Describe(TypeBuilder<BlackAnimatorEvent>& type) {
  type.Field("black", &BlackAnimatorEvent::black)
      .Operation("ActivateLoadingIndicator", &BlackAnimatorEvent::ActivateLoadingIndicator)
      .Operation("DeActivateLoadingIndicator", &BlackAnimatorEvent::DeActivateLoadingIndicator)
      .Operation("GoToScene", &BlackAnimatorEvent::GoToScene);
}
ZARQ_REGISTER(BlackAnimatorEvent);

void BlackAnimatorEvent::ActivateLoadingIndicator() {
  if (black && black->loading) black->loading->SetShown(true);
}

void BlackAnimatorEvent::DeActivateLoadingIndicator() {
  if (black && black->loading) black->loading->SetShown(false);
}

void BlackAnimatorEvent::GoToScene() {
  if (black) black->GotoScene();
}

}  // namespace zarq
