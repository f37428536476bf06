#pragma once
// The hook a zombie calls where it is hit; the coin burst it was meant for is not shown.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;

class CoinHit : public Component {
 public:
  Ref<GameManager> _gameManager;

  void OnCreated() override;
  void CoinHitParticle(float x, float y, float z);

  static void Describe(TypeBuilder<CoinHit>& type);
};

}  // namespace zarq
