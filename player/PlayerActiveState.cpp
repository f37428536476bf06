/*
 * Fills `_playerController` from the animated object on state entry, but only while it is empty;
 * if the lookup finds nothing, the next entry tries again.
 */
#include "player/PlayerActiveState.h"

#include "player/ZarqPlayerController.h"

namespace zarq {

void PlayerActiveState::Describe(TypeBuilder<PlayerActiveState>& type) {
  type.Field("_playerController", &PlayerActiveState::_playerController);
}
ZARQ_REGISTER(PlayerActiveState);

void PlayerActiveState::OnStateEnter(SceneObject& animated) {
  if (!_playerController)
    _playerController = Ref<ZarqPlayerController>(animated.GetComponent<ZarqPlayerController>());
}

}  // namespace zarq
