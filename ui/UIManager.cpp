#include "ui/UIManager.h"

#include "level/GameManager.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

void UIManager::Describe(TypeBuilder<UIManager>& type) {
  type.Field("_zarqPrefab", &UIManager::_zarqPrefab)
      .Field("_gameManager", &UIManager::_gameManager)
      .Field("handPointerMovementDrag", &UIManager::handPointerMovementDrag)
      .Field("handPointerMovementswipe", &UIManager::handPointerMovementswipe)
      .Field("levelProgressHolder", &UIManager::levelProgressHolder)
      .Field("taptaptap", &UIManager::taptaptap)
      .Operation("FillUI", &UIManager::FillUI)
      .Operation("BlackAnim", &UIManager::BlackAnim)
      .Operation("UpdateCountDownTimer", &UIManager::UpdateCountDownTimer)
      .Operation("HideCountDownTimer", &UIManager::HideCountDownTimer)
      .Operation("ActivateKey", &UIManager::ActivateKey)
      .Operation("LevelCompleted", &UIManager::LevelCompleted)
      .Operation("GameOver", &UIManager::GameOver)
      .Operation("Pause", &UIManager::Pause);
}
ZARQ_REGISTER(UIManager);

void UIManager::FillUI() {}
void UIManager::BlackAnim(std::string) {}
void UIManager::UpdateCountDownTimer() {}
void UIManager::HideCountDownTimer() {}
void UIManager::ActivateKey(int) {}
void UIManager::LevelCompleted() {}
void UIManager::GameOver(int) {}
void UIManager::Pause() {}

}  // namespace zarq
