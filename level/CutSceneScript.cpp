/*
 * Moves the player into or out of a cut scene through one call, CutSceneProc, with exitCutScene
 * choosing the direction. Player and follow camera are both reached through the game manager, so
 * SetupCS or the content has to supply it beforehand; without one, an entry still plays the
 * timeline.
 */
#include "level/CutSceneScript.h"

#include "camera/CameraFollow.h"
#include "engine/animation/Animator.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void CutSceneScript::Describe(TypeBuilder<CutSceneScript>& type) {
  type.Field("_gameManager", &CutSceneScript::_gameManager)
      .Field("exitCutScene", &CutSceneScript::exitCutScene)
      .Field("cutScene", &CutSceneScript::cutScene)
      .Field("camSetup", &CutSceneScript::camSetup)
      .Operation("CutSceneProc", &CutSceneScript::CutSceneProc);
}
ZARQ_REGISTER(CutSceneScript);

void CutSceneScript::SetupCS(GameManager* gameManager) {
  _gameManager = Ref<GameManager>(gameManager);
}

void CutSceneScript::CutSceneProc() {
  ZarqPlayerController* player = _gameManager ? _gameManager->_zarqPlayerController.get() : nullptr;
  // Leaving only tells the player: the camera settings and the timeline are not touched here.
  if (exitCutScene) {
    if (player) player->CutSceneExit();
    return;
  }
  if (player) player->CutSceneEnter();
  if (_gameManager && _gameManager->_cameraFollow)
    _gameManager->_cameraFollow->SetCamControlValues(camSetup);
  if (!cutScene) return;
  cutScene->SetEnabled(true);
  if (cutScene->controller) cutScene->Play(cutScene->controller->defaultState);
}

}  // namespace zarq
