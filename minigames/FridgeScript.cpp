#include "minigames/FridgeScript.h"

#include "engine/camera/VirtualCamera.h"
#include "level/GameManager.h"

namespace zarq {

void FridgeScript::Describe(TypeBuilder<FridgeScript>& type) {
  type.Field("_gameManager", &FridgeScript::_gameManager)
      .Field("activeVurtualCam", &FridgeScript::activeVurtualCam)
      .Operation("WindowNonActive", &FridgeScript::WindowNonActive);
}
ZARQ_REGISTER(FridgeScript);

void FridgeScript::Setup(GameManager* gameManager) {
  _gameManager = Ref<GameManager>(gameManager);
}

}  // namespace zarq
