#include "player/PlayerColliderChecking.h"

#include "level/GameManager.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

// The puffs take a position of three floats, which no binding by name can pass; components
// call them directly.
void PlayerColliderChecking::Describe(TypeBuilder<PlayerColliderChecking>& type) {
  type.Field("_gameManager", &PlayerColliderChecking::_gameManager)
      .Field("_zarqPlayerController", &PlayerColliderChecking::_zarqPlayerController)
      .Field("isLeft", &PlayerColliderChecking::isLeft);
}
ZARQ_REGISTER(PlayerColliderChecking);

void PlayerColliderChecking::GoldPuff(float x, float y, float z) {
  Puff(x, y, z);
}
void PlayerColliderChecking::FruitPuff(float x, float y, float z) {
  Puff(x, y, z);
}
void PlayerColliderChecking::BarbellPuff(float x, float y, float z) {
  Puff(x, y, z);
}
void PlayerColliderChecking::WeightPuff(float x, float y, float z) {
  Puff(x, y, z);
}

// The effects hide themselves when played, so the pool only moves, shows and steps on.
void PlayerColliderChecking::Puff(float x, float y, float z) {
  if (!_gameManager) return;
  std::vector<Ref<SceneObject>>& pool = _gameManager->_collectGoldFX;
  int& index = _gameManager->_collectGoldFXIndex;
  if (pool.empty()) return;
  // An index set out of range in the level data starts the pool over rather than reading past it.
  if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
  if (SceneObject* effect = pool[static_cast<std::size_t>(index)].get()) {
    effect->transform().SetPosition({x, y + 0.2f, z});
    effect->SetShown(true);
  }
  ++index;
  if (index > static_cast<int>(pool.size()) - 1) index = 0;
}

}  // namespace zarq
