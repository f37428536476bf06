// GameManager: the level's end, completed or failed, and the saved progress it advances.
#include "audio/VibrationController.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "shell/GameConfig.h"
#include "shell/GameDatas.h"
#include "shell/ZarqPrefab.h"
#include "ui/UIManager.h"

namespace zarq {

bool GameManager::TakeLevelEnd() {
  if (levelEnded()) return false;
  levelEndDone_ = true;
  return true;
}

// Every completion, by the end event or by a stage trigger past the last stage.
void GameManager::CompleteLevel() {
  UpdateLevelCompletedCoinCount();
  if (_gameUIManager) _gameUIManager->LevelCompleted();
  if (_zarqPrefab && _zarqPrefab->vibrationController)
    _zarqPrefab->vibrationController->Vibrate(HapticType::MediumImpact);
}

void GameManager::CheckStageEventing() {
  if (!_levelManager) return;
  const int i = _levelManager->stageIndex;
  if (i < 0 || i >= static_cast<int>(_levelManager->stages.size())) return;
  if (EventingScript* eventing = _levelManager->stages[static_cast<std::size_t>(i)].eventing.get())
    eventing->ExecuteEvents();
}

void GameManager::StageEndNew() {
  if (!TakeLevelEnd()) return;
  CheckStageEventing();
  CompleteLevel();
}

void GameManager::StageEndNewAfterTime() {
  StartRoutine(StageEndNewAfterTimeIE());
}

Routine GameManager::StageEndNewAfterTimeIE() {
  co_await Wait(0.2f);
  StageEndNew();
}

// The first failure ends the level: a smash opens the screen at once and its limp fall asks
// again a second later, which would count the failure twice.
void GameManager::LevelFailed(int colorInd) {
  if (!TakeLevelEnd()) return;
  if (_gameUIManager) _gameUIManager->GameOver(colorInd);
}

void GameManager::AdvanceLevelOnCompletion() {
  GameDatas* data = savedRecord();
  const GameConfig* gameConfig = config();
  if (!data || !gameConfig) return;
  const int current = _zarqPrefab->currentLevelInd;
  if (current + 1 <= data->levelInd) return;
  if (!_levelManager || !_levelManager->dontIncreaseLevelId) data->levelInd = current + 1;
  const int count = static_cast<int>(gameConfig->levelOrder.size());
  if (data->levelInd > count) {
    data->levelInd = count;
    data->randomizeLevel = true;
  }
}

}  // namespace zarq
