/*
 * Turns screen presses into painted nails. The polish is hidden at creation, the tap prompt is
 * shown at start, and each accepted press then reveals the nail that the director's hand and
 * finger ids point to, before the director is told to move on.
 */
#include "level/NailPainter.h"

#include "engine/input/Input.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "ui/UIManager.h"

namespace zarq {

void NailPainter::Describe(TypeBuilder<NailPainter>& type) {
  type.Field("_gameManager", &NailPainter::_gameManager)
      .Field("polish", &NailPainter::polish)
      .Field("paintedNails", &NailPainter::paintedNails)
      .Operation("PaintNextNail", &NailPainter::PaintNextNail);
}
ZARQ_REGISTER(NailPainter);

void NailPainter::OnCreated() {
  for (const Ref<SceneObject>& nail : polish)
    if (nail) nail->SetShown(false);
}

void NailPainter::OnStart() {
  if (!_gameManager) _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  if (!_gameManager || !_gameManager->_gameUIManager) return;
  UIManager& interface = *_gameManager->_gameUIManager;
  interface.HideControlHints();
  ShowTapPrompt(true);
}

int NailPainter::NailCount() const {
  // With no director or level the count is zero, which makes PaintNextNail refuse every tap.
  if (!_gameManager || !_gameManager->_levelManager) return 0;
  return 5 * static_cast<int>(_gameManager->_levelManager->hands.size());
}

void NailPainter::ShowTapPrompt(bool shown) {
  if (_gameManager && _gameManager->_gameUIManager && _gameManager->_gameUIManager->taptaptap)
    _gameManager->_gameUIManager->taptaptap->SetShown(shown);
}

// Taps on the interface's controls never reach here; a paused game takes none.
void NailPainter::OnFrame() {
  if (!world().service<Input>().pointerPressedThisFrame()) return;
  if (world().time().timeScale() == 0.0f) return;
  PaintNextNail();
}

void NailPainter::PaintNextNail() {
  if (!_gameManager || _gameManager->levelEnded() || paintedNails >= NailCount()) return;
  // The ids are read before NextFinger is called: hand 1, finger 2 gives 5 * 1 + 2 = 7, the eighth
  // entry.
  const int nail = 5 * _gameManager->handId + _gameManager->fingerId;
  if (nail >= 0 && nail < static_cast<int>(polish.size()) && polish[static_cast<std::size_t>(nail)])
    polish[static_cast<std::size_t>(nail)]->SetShown(true);
  // Counted even when the polish entry is missing, so a gap in the content cannot keep the level
  // from finishing.
  ++paintedNails;
  if (paintedNails == NailCount()) ShowTapPrompt(false);
  _gameManager->NextFinger();
}

}  // namespace zarq
