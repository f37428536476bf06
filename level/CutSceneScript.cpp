#include "level/CutSceneScript.h"

#include "engine/Animator.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void CutSceneScript::Describe(TypeBuilder<CutSceneScript>& type) {
  type.Field("_gameManager", &CutSceneScript::_gameManager)
      .Field("exitCutScene", &CutSceneScript::exitCutScene)
      .Field("cutScene", &CutSceneScript::cutScene)
      .Operation("CutSceneProc", &CutSceneScript::CutSceneProc);
}
ZARQ_REGISTER(CutSceneScript);

void CutSceneScript::SetupCS(GameManager* gameManager) {
  _gameManager = Ref<GameManager>(gameManager);
}

void CutSceneScript::CutSceneProc() {
  if (exitCutScene) return;
  if (!cutScene) return;
  cutScene->SetEnabled(true);
  if (cutScene->controller) cutScene->Play(cutScene->controller->defaultState);
}

}  // namespace zarq
