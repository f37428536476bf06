#include "player/CoinHit.h"

#include "engine/core/World.h"
#include "level/GameManager.h"

namespace zarq {

// CoinHitParticle takes a position of three floats, which no binding by name can pass.
void CoinHit::Describe(TypeBuilder<CoinHit>& type) {
  type.Field("_gameManager", &CoinHit::_gameManager);
}
ZARQ_REGISTER(CoinHit);

void CoinHit::OnCreated() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
}

void CoinHit::CoinHitParticle(float, float, float) {}

}  // namespace zarq
