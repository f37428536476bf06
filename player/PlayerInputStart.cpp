/*
 * Sets the input flag before looking for the UI, so input starts even without one; hints that are
 * unset or already hidden are skipped.
 */
#include "player/PlayerInputStart.h"

#include "engine/core/SceneObject.h"
#include "level/GameManager.h"
#include "ui/UIManager.h"

namespace zarq {

void StartPlayerInput(GameManager& gameManager) {
  gameManager._playerInput = true;
  UIManager* ui = gameManager._gameUIManager.get();
  if (!ui) return;
  for (const Ref<SceneObject>& shown :
       {ui->handPointerMovementDrag, ui->handPointerMovementswipe, ui->levelProgressHolder})
    if (shown && shown->shown()) shown->SetShown(false);
}

}  // namespace zarq
