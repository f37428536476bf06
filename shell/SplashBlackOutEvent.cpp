/*
 * Looks up the SplashManager at the moment it is called and has it release the held level scene;
 * if none is found, nothing happens.
 */
#include "shell/SplashBlackOutEvent.h"

#include "shell/SplashManager.h"

namespace zarq {

void SplashBlackOutEvent::Describe(TypeBuilder<SplashBlackOutEvent>& type) {
  type.Operation("ActivateScene", &SplashBlackOutEvent::ActivateScene);
}
ZARQ_REGISTER(SplashBlackOutEvent);

void SplashBlackOutEvent::ActivateScene() {
  if (SplashManager* splash = world().FindFirst<SplashManager>()) splash->ActivateScene();
}

}  // namespace zarq
