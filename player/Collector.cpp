/*
 * Handles one pick-up from its start to the moment the runner takes it. On start it looks up the
 * keepers and makes room in the one it will join; on the first accepted touch it freezes its body,
 * moves under that keeper and plays a sound. Both steps ask keeper() where to go, so the keeper
 * references must be filled in first.
 */
#include "player/Collector.h"

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "level/Tags.h"

namespace zarq {

namespace {
bool IsPlayerCollector(const std::string& tag) {
  return tag == tags::Player || tag == tags::PlayerCollectorLeft ||
         tag == tags::PlayerCollectorRight;
}
}  // namespace

void Collector::Describe(TypeBuilder<Collector>& type) {
  type.Field("_collectType", &Collector::_collectType)
      .Field("_collectibleType", &Collector::_collectibleType)
      .Field("canCollectible", &Collector::canCollectible)
      .Field("amount", &Collector::amount)
      .Field("dollarCollectorGO", &Collector::dollarCollectorGO)
      .Field("coinCollectorGO", &Collector::coinCollectorGO)
      .Field("gemCollectorGO", &Collector::gemCollectorGO)
      .Field("keyCollectorGO", &Collector::keyCollectorGO)
      .Field("isTriggeredWithPlayer", &Collector::isTriggeredWithPlayer)
      .Field("_gameManager", &Collector::_gameManager);
}
ZARQ_REGISTER(Collector);

void Collector::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  gemCollectorGO = Ref<SceneObject>(world().FindByName("GemKeeper"));
  keyCollectorGO = Ref<SceneObject>(world().FindByName("KeyKeeper"));
  // One spawned after the level loaded was not counted with it.
  if (SceneObject* joins = keeper(); joins && !keeperRoomTaken)
    joins->ReserveChildren(joins->children().capacity() + 1);
  // The request above counts from the capacity, not from the children present, because other
  // pick-ups may hold room without having joined. With 3 children and a capacity of 8 it asks for
  // 9; counting children would ask for 4 and gain nothing.
  keeperRoomTaken = true;
}

// A gem or key also gets null when its keeper was not found by name, and the callers here then
// leave it where it is.
SceneObject* Collector::keeper() const {
  if (_collectibleType == CollectibleType::Key) return keyCollectorGO.get();
  if (_collectibleType == CollectibleType::Gem) return gemCollectorGO.get();
  return nullptr;
}

// The body and both side collectors can reach the same pick-up, often in one physics step;
// the touched flag lets only the first of them count.
void Collector::OnTriggerEntered(Collider& other) {
  if (!IsPlayerCollector(other.object().tag)) return;
  if (_collectType != CollectType::WithPlayer || isTriggeredWithPlayer) return;
  isTriggeredWithPlayer = true;
  if (RigidBody* body = GetComponent<RigidBody>()) body->isKinematic = true;

  if (SceneObject* joins = keeper()) object().SetParent(joins, true);

  // The pick-up has already joined by now, so a missing manager or noise player costs only the
  // sound.
  MakeNoiseZarq* noise = _gameManager ? _gameManager->_makeNoise.get() : nullptr;
  if (!noise) return;
  if (_collectibleType == CollectibleType::Key)
    noise->PlaySFX(sounds::KeyCollected);
  else if (_collectibleType == CollectibleType::Gem)
    noise->PlaySFX(sounds::GemCollected);
}

}  // namespace zarq
