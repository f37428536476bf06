/*
 * Runs one hand-sign duel from the offered choice to the end of the level. Throw starts the
 * animation, whose end arrives in WinLoseAnimationFinishedEvent; a draw there reopens the choice,
 * and a loss to scissors starts the haircut. Other results wait in OnFrame until both hit flags of
 * the GameManager are set, and then StrikeIE plays the blow. The two selections are kept in the
 * GameManager, so it must hold them before the animation ends.
 */
#include "level/HandSignDuel.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "level/GameManager.h"
#include "level/HandSign.h"
#include "ui/UIManager.h"

namespace zarq {

void HandSignDuel::Describe(TypeBuilder<HandSignDuel>& type) {
  type.Field("_gameManager", &HandSignDuel::_gameManager)
      .Field("handsAnimator", &HandSignDuel::handsAnimator)
      .Field("playerSigns", &HandSignDuel::playerSigns)
      .Field("opponentSigns", &HandSignDuel::opponentSigns)
      .Field("opponentId", &HandSignDuel::opponentId)
      .Field("openDelay", &HandSignDuel::openDelay)
      .Operation("Throw", &HandSignDuel::Throw)
      .Operation("WinLoseAnimationFinishedEvent", &HandSignDuel::WinLoseAnimationFinishedEvent);
}
ZARQ_REGISTER(HandSignDuel);

namespace {

// The sign is the index into the list: with three entries, 2 shows the last one, while -1, 3 or an
// unset entry shows nothing.
void ShowSign(const std::vector<Ref<SceneObject>>& signs, int sign) {
  if (sign >= 0 && sign < static_cast<int>(signs.size()) && signs[static_cast<std::size_t>(sign)])
    signs[static_cast<std::size_t>(sign)]->SetShown(true);
}

}  // namespace

UIManager* HandSignDuel::ui() const {
  return _gameManager ? _gameManager->_gameUIManager.get() : nullptr;
}

void HandSignDuel::HideSigns() {
  for (const std::vector<Ref<SceneObject>>* signs : {&playerSigns, &opponentSigns})
    for (const Ref<SceneObject>& sign : *signs)
      if (sign) sign->SetShown(false);
}

void HandSignDuel::OnCreated() {
  if (!handsAnimator) handsAnimator = Ref<Animator>(GetComponent<Animator>());
  HideSigns();
}

void HandSignDuel::OnStart() {
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  StartRoutine(OpenChoiceIE());
  // Made and dropped unstarted: the routine pool takes room for its frame as the level loads,
  // not when it first runs mid-level.
  { [[maybe_unused]] const Routine unstarted = StrikeIE(); }
  { [[maybe_unused]] const Routine unstarted = HairCutIE(); }
}

// The level fades in first; then the opponent shows and the three signs are offered.
Routine HandSignDuel::OpenChoiceIE() {
  co_await Wait(openDelay);
  UIManager* interface = ui();
  // The level may have ended during the wait, so this is tested after it and not before.
  if (!interface || !_gameManager || _gameManager->levelEnded()) co_return;
  interface->HideControlHints();
  interface->SetOpponentImage(opponentId);
  interface->ActivateOptionButtons();
  interface->SetButtons(false, false, false);
}

// Hiding comes first, or the signs of a drawn throw would stay up beside the new ones. Without an
// animator no end event would come, so the throw is resolved at once with 0.
void HandSignDuel::Throw(int ours, int theirs) {
  HideSigns();
  ShowSign(playerSigns, ours);
  ShowSign(opponentSigns, theirs);
  if (handsAnimator)
    handsAnimator->SetTrigger("Throw");
  else
    WinLoseAnimationFinishedEvent(0);
}

void HandSignDuel::WinLoseAnimationFinishedEvent(int whoCalled) {
  if (!_gameManager) return;
  GameManager& level = *_gameManager;
  level.WinLoseAnimationFinishedEvent(whoCalled);
  // The director hears of every call, but 1 goes no further here.
  if (whoCalled == 1) return;
  // Paper (1) against scissors (2) reads row 1, column 2: Opponent, so the haircut starts. Rock
  // (0) against paper (1) also loses, but starts nothing here; OnFrame takes it up.
  const DuelWinner winner = WinnerOf(level.ourSelection, level.randomOpponentSelection);
  if (winner == DuelWinner::Draw) {
    HideSigns();
    level.TryChoosingAgain();
  } else if (winner == DuelWinner::Opponent &&
             level.randomOpponentSelection == static_cast<int>(HandSign::Scissors)) {
    StartRoutine(HairCutIE());
  }
}

// Both may strike once the throw is settled: the player after the damage bar's tap, the
// opponent at once after winning with rock or paper.
void HandSignDuel::OnFrame() {
  if (struck_ || !_gameManager) return;
  if (!_gameManager->zarqPlayerCanHit || !_gameManager->opponetCanHit) return;
  // Set before the routine starts and not cleared here, since the flags may stay true and each
  // later frame would start another strike.
  struck_ = true;
  StartRoutine(StrikeIE());
}

Routine HandSignDuel::StrikeIE() {
  // Settled before the first wait, so later changes to the selections cannot turn the result.
  const bool playerWon = WinnerOf(_gameManager->ourSelection,
                                  _gameManager->randomOpponentSelection) == DuelWinner::Player;
  co_await Wait(0.8f);
  if (!_gameManager || _gameManager->levelEnded()) co_return;
  UIManager* interface = ui();
  if (playerWon) {
    // The blow takes as many hundredths of the opponent's health as the bar gave.
    const float left = 1.0f - static_cast<float>(_gameManager->damageBarHitSpeed) / 100.0f;
    // A hit speed of 70 leaves about 0.3; one above 100 would go negative and is held at 0.
    if (interface) interface->ChangeOpponentHealthBar(std::max(left, 0.0f));
    co_await Wait(1.2f);
    if (_gameManager) _gameManager->StageEndNewAfterTime();
    co_return;
  }
  if (interface) interface->ChangeCharacterHealthBar(0.5f);
  _gameManager->OpenFinalCameraOpponentWin();
  co_await Wait(1.5f);
  if (_gameManager) _gameManager->LevelFailed(0);
}

// Ends in the same failure as a lost strike, about three seconds after the throw is resolved,
// without touching a health bar.
Routine HandSignDuel::HairCutIE() {
  co_await Wait(2.0f);
  if (!_gameManager || _gameManager->levelEnded()) co_return;
  _gameManager->OpenFinalCameraOpponentWin();
  co_await Wait(1.0f);
  if (_gameManager) _gameManager->LevelFailed(0);
}

}  // namespace zarq
