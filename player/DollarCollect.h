#pragma once
// A dollar on the track that chases a collector point: at once when the runner touches it, or,
// for an automatic one, three seconds after it is allowed to go. A dollar the runner touches
// also shows one more piece of the runner's trail.
#include "engine/content/TypeRegistry.h"
#include "player/CollectType.h"
#include "player/CollectibleType.h"

namespace zarq {

class GameManager;

class DollarCollect : public Component {
 public:
  CollectType _collectType = CollectType::Automatic;
  CollectibleType _collectibleType = CollectibleType::Dollar;
  bool canCollectible = false;
  int amount = 0;
  Ref<SceneObject> dollarCollectorGO;
  bool isTriggeredWithPlayer = false;
  float accelerationSpeed = 0.0f;
  bool fly = false;
  Ref<GameManager> _gameManager;

  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEntered(Collider& other) override;

  static void Describe(TypeBuilder<DollarCollect>& type);

 private:
  Routine FlyIE();
  void PullTowardCollector();
  void MakeKinematic();
};

}  // namespace zarq
