#include "player/DollarCollect.h"

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "level/Tags.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void DollarCollect::Describe(TypeBuilder<DollarCollect>& type) {
  type.Field("_collectType", &DollarCollect::_collectType)
      .Field("_collectibleType", &DollarCollect::_collectibleType)
      .Field("canCollectible", &DollarCollect::canCollectible)
      .Field("amount", &DollarCollect::amount)
      .Field("dollarCollectorGO", &DollarCollect::dollarCollectorGO)
      .Field("isTriggeredWithPlayer", &DollarCollect::isTriggeredWithPlayer)
      .Field("accelerationSpeed", &DollarCollect::accelerationSpeed)
      .Field("fly", &DollarCollect::fly)
      .Field("_gameManager", &DollarCollect::_gameManager);
}
ZARQ_REGISTER(DollarCollect);

void DollarCollect::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  // A dollar placed from a template cannot name the level's runner: it flies to the runner's
  // dollar keeper, as gems and keys go to theirs.
  if (!dollarCollectorGO) dollarCollectorGO = Ref<SceneObject>(world().FindByName("DollarKeeper"));
}

void DollarCollect::OnTriggerEntered(Collider& other) {
  if (other.object().tag != tags::Player) return;
  if (_collectType != CollectType::WithPlayer || isTriggeredWithPlayer) return;
  isTriggeredWithPlayer = true;
  MakeKinematic();
  if (_gameManager && _gameManager->_makeNoise)
    _gameManager->_makeNoise->PlaySFX(sounds::DollarCollected);
  // The runner carries what it collects: each dollar shows one more piece of its trail.
  if (ZarqPlayerController* runner = other.object().GetComponent<ZarqPlayerController>())
    runner->ActivateBodyPart(true);
}

void DollarCollect::OnFrame() {
  if (isTriggeredWithPlayer && _collectType == CollectType::WithPlayer) PullTowardCollector();
  if (_collectType == CollectType::Automatic && canCollectible) {
    canCollectible = false;
    StartRoutine(FlyIE());
  }
  if (fly) PullTowardCollector();
}

Routine DollarCollect::FlyIE() {
  co_await Wait(3.0f);
  MakeKinematic();
  fly = true;
}

// The pull grows every frame, so the dollar closes in faster and faster on a point that may
// itself be moving; it never arrives for good and is never removed here.
void DollarCollect::PullTowardCollector() {
  accelerationSpeed += 0.1f;
  if (!dollarCollectorGO) return;
  Transform& self = transform();
  const float fraction = Clamp01(world().time().deltaTime() * (accelerationSpeed + 2.5f));
  self.SetPosition(Lerp(self.position(), dollarCollectorGO->transform().position(), fraction));
}

void DollarCollect::MakeKinematic() {
  if (RigidBody* body = GetComponent<RigidBody>()) body->isKinematic = true;
}

}  // namespace zarq
