#include "minigames/HandPositionChanger.h"

#include "engine/core/World.h"
#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void HandPositionChanger::Describe(TypeBuilder<HandPositionChanger>& type) {
  type.Field("_gameManager", &HandPositionChanger::_gameManager)
      .Field("isClosed", &HandPositionChanger::isClosed)
      .Operation("ChangeSign", &HandPositionChanger::ChangeSign);
}
ZARQ_REGISTER(HandPositionChanger);

// One interval is drawn for the component's whole life.
void HandPositionChanger::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  isClosed = false;
  const float interval = world().random().Range(kShortestInterval, kLongestInterval);
  CallRepeating("ChangeSign", kFirstChange, interval);
}

// Skipped calls leave the sign as it is, so the next real change still alternates.
void HandPositionChanger::ChangeSign() {
  if (!_gameManager || _gameManager->levelFinished || !_gameManager->_playerInput) return;
  ZarqPlayerController* player = _gameManager->_zarqPlayerController.get();
  if (isClosed) {
    isClosed = false;
    if (player) player->SignOpen();
  } else {
    isClosed = true;
    const int sign = world().random().Range(0, kClosedSigns);
    if (player) player->SignClose(sign);
  }
}

}  // namespace zarq
