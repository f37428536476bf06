#include "level/QuizStage.h"

#include "level/GameManager.h"
#include "ui/UIManager.h"

namespace zarq {

void QuizStage::Describe(TypeBuilder<QuizStage>& type) {
  type.Field("_gameManager", &QuizStage::_gameManager).Field("openDelay", &QuizStage::openDelay);
}
ZARQ_REGISTER(QuizStage);

void QuizStage::OnStart() {
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  StartRoutine(OpenFirstQuestionIE());
}

// The level fades in first.
Routine QuizStage::OpenFirstQuestionIE() {
  co_await Wait(openDelay);
  if (!_gameManager || _gameManager->levelEnded() || !_gameManager->_gameUIManager) co_return;
  UIManager& interface = *_gameManager->_gameUIManager;
  interface.HideControlHints();
  interface.OpenQuestionUI();
}

}  // namespace zarq
