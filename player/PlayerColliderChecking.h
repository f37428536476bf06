#pragma once
// One of the player's collectors; it shows the collect-gold puffs of the level director's pool
// where a pick-up was taken.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class ZarqPlayerController;

class PlayerColliderChecking : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<ZarqPlayerController> _zarqPlayerController;
  bool isLeft = false;

  // Each carried look has its own name for the same puff.
  void GoldPuff(float x, float y, float z);
  void FruitPuff(float x, float y, float z);
  void BarbellPuff(float x, float y, float z);
  void WeightPuff(float x, float y, float z);

  static void Describe(TypeBuilder<PlayerColliderChecking>& type);

 private:
  void Puff(float x, float y, float z);
};

}  // namespace zarq
