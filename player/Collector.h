#pragma once
// A gem, key, coin or dollar that the runner picks up with its body or its side collectors.
// Gems and keys then join their keeper object and travel with it.
#include "engine/content/TypeRegistry.h"
#include "player/CollectType.h"
#include "player/CollectibleType.h"

namespace zarq {

class GameManager;

class Collector : public Component {
 public:
  CollectType _collectType = CollectType::WithPlayer;
  CollectibleType _collectibleType = CollectibleType::Gem;
  bool canCollectible = false;
  int amount = 0;
  Ref<SceneObject> dollarCollectorGO;
  Ref<SceneObject> coinCollectorGO;
  Ref<SceneObject> gemCollectorGO;  // "GemKeeper", found when first enabled
  Ref<SceneObject> keyCollectorGO;  // "KeyKeeper", found when first enabled
  bool isTriggeredWithPlayer = false;
  Ref<GameManager> _gameManager;
  // Its keeper has room for it: counted with the level as it loads, or taken as it starts, so
  // that joining the keeper mid-run allocates nothing.
  bool keeperRoomTaken = false;

  // The keeper a gem or key joins; none for the other kinds.
  SceneObject* keeper() const;

  void OnStart() override;
  void OnTriggerEntered(Collider& other) override;

  static void Describe(TypeBuilder<Collector>& type);
};

}  // namespace zarq
