// GameManager: the duel's resolution and damage bar, and the finger counter of the nail task.
#include "audio/VibrationController.h"
#include "level/GameManager.h"
#include "level/HandSign.h"
#include "level/LevelManagerSimple.h"
#include "shell/ZarqPrefab.h"
#include "ui/DamageIndicator.h"
#include "ui/UIManager.h"

namespace zarq {

namespace {

constexpr int kFingersPerHand = 5;

}  // namespace

void GameManager::WinLoseAnimationFinishedEvent(int whoCalled) {
  if (whoCalled == 1) return;
  switch (WinnerOf(ourSelection, randomOpponentSelection)) {
    case DuelWinner::Player:
      OpenDamageIndicator();
      return;
    case DuelWinner::Opponent:
      if (_gameUIManager) {
        _gameUIManager->HideOptionButtons();
        _gameUIManager->SetButtons(false, false, false);
      }
      if (randomOpponentSelection == static_cast<int>(HandSign::Scissors))
        OpenHairCutCameraOpponentWin();
      else
        ActivateGettingHit();
      return;
    case DuelWinner::Draw:
      return;
  }
}

void GameManager::OpenDamageIndicator() {
  StartRoutine(OpenDamageIndicatorIE());
}

Routine GameManager::OpenDamageIndicatorIE() {
  co_await Wait(0.1f);
  if (_gameUIManager) _gameUIManager->ActivateDamageIndicatorButton(true);
  if (damageIndicator) damageIndicator->ActivateDamageIndicator();
  if (_gameUIManager) _gameUIManager->HideOptionButtons();
  winSide = static_cast<int>(WinnerOf(ourSelection, randomOpponentSelection));
}

void GameManager::HideDamageIndicator() {
  StartRoutine(HideDamageIndicatorIE());
}

Routine GameManager::HideDamageIndicatorIE() {
  co_await Wait(2.5f);
  if (damageIndicator) damageIndicator->HideDamageIndicator();
}

void GameManager::TryChoosingAgain() {
  optionSelected = false;
  if (_gameUIManager) {
    _gameUIManager->ActivateOptionButtons();
    _gameUIManager->SetButtons(false, false, false);
  }
  if (_levelManager) _levelManager->countDownTimerDecrease = _levelManager->countDownTimer;
}

void GameManager::ActivateGettingHit() {
  zarqPlayerCanHit = true;
  opponetCanHit = true;
}

void GameManager::SetDamageBarHitSpeed(int hitSpeed) {
  damageBarHitSpeed = hitSpeed;
}

// The last finger of the last hand ends the stage. The level is not marked finished here: the
// stage end 0.2 s later does that, and a level marked finished would refuse to end.
void GameManager::NextFinger() {
  if (fingerId != kFingersPerHand - 1) {
    ++fingerId;
    return;
  }
  fingerId = 0;
  const int hands = _levelManager ? static_cast<int>(_levelManager->hands.size()) : 0;
  if (handId + 1 != hands) {
    ++handId;
    return;
  }
  OpenSuccessCam();
  StageEndNewAfterTime();
  if (_zarqPrefab && _zarqPrefab->vibrationController)
    _zarqPrefab->vibrationController->Vibrate(HapticType::MediumImpact);
}

}  // namespace zarq
