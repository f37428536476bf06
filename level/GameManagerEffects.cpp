// GameManager: the effect pools, pre-placed effects shown in turn at a point.
#include "level/GameManager.h"

namespace zarq {

// The pool never hides what it shows: each effect hides itself when done, so showing it
// again replays it. An empty pool has nothing to show.
void GameManager::ShowNextInPool(std::vector<Ref<SceneObject>>& pool, int& index, Vec3 position) {
  if (pool.empty()) return;
  if (index < 0 || index >= static_cast<int>(pool.size())) index = 0;
  if (SceneObject* effect = pool[static_cast<std::size_t>(index)].get()) {
    effect->transform().SetPosition(Vec3(position.x, position.y + 0.2f, position.z));
    effect->SetShown(true);
  }
  ++index;
  if (index > static_cast<int>(pool.size()) - 1) index = 0;
}

void GameManager::MoneyParPuff(Vec3 position) {
  ShowNextInPool(_moneyParFX, _moneyParFXIndex, position);
}
void GameManager::BuyFX(Vec3 position) {
  ShowNextInPool(_buyFX, _buyFXIndex, position);
}
void GameManager::GoldCollectedFX(Vec3 position) {
  ShowNextInPool(_goldCollectedFX, _goldCollectedFXIndex, position);
}
void GameManager::JewelFinishFX(Vec3 position) {
  ShowNextInPool(_jewelFinishFX, _jewelFinishFXIndex, position);
}
void GameManager::JewelDropFX(Vec3 position) {
  ShowNextInPool(_jewelDropFX, _jewelDropFXIndex, position);
}
void GameManager::PlayFinishConfettiFX(Vec3 position) {
  ShowNextInPool(_finishConfettiFX, _finishConfettiFXIndex, position);
}

void GameManager::JewelCollectedFX(Vec3 position) {
  switch (jewelColorId) {
    case 0:
      ShowNextInPool(_jewelCollectedFX_Red, _jewelCollectedFX_RedIndex, position);
      break;
    case 1:
      ShowNextInPool(_jewelCollectedFX_Green, _jewelCollectedFX_GreenIndex, position);
      break;
    case 2:
      ShowNextInPool(_jewelCollectedFX_Blue, _jewelCollectedFX_BlueIndex, position);
      break;
    default:
      break;  // no jewel of that colour
  }
}

}  // namespace zarq
