// GameManager: the level's currency counters and their totals.
#include "level/GameManager.h"
#include "shell/GameConfig.h"
#include "ui/UIManager.h"

namespace zarq {

// The key total is the collected count alone; the level-end and video key counters are not added.
void GameManager::ActivateKey() {
  _totalKeyCount = _collectedKeyCount;
  if (_gameUIManager) _gameUIManager->ActivateKey(_totalKeyCount);
}

// The configured rewards replace the counters instead of adding to them, so a repeated call
// credits nothing twice. Without a config the counters keep their values.
void GameManager::UpdateLevelCompletedCoinCount() {
  if (const GameConfig* gameConfig = config()) {
    _levelCompletedCoinCount = gameConfig->dynamicConfig.LevelCompletedCC;
    _levelCompletedGemCount = gameConfig->dynamicConfig.LevelCompletedGC;
  }
  UpdateCoinCount();
  UpdateGemCount();
}

// Summed afresh each time: 30 killed, 12 collected and 50 for completion give 92.
void GameManager::UpdateCoinCount() {
  _totalCoinCount = _targetKilledCoinCount + _collectedCoinCount + _levelCompletedCoinCount +
                    _videoBonusCoinCount + _levelFailedCoinCount;
}

void GameManager::UpdateGemCount() {
  _totalGemCount =
      _collectedGemCount + _levelCompletedGemCount + _videoBonusGemCount + _levelFailedGemCount;
}

}  // namespace zarq
