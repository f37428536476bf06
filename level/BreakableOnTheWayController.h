#pragma once
// A target on the way with hit points shown on its 3D text. A saucer of the multiplier run or
// the runner touching it takes one hit point; at none left it breaks with a sound and a shake.
#include "engine/content/TypeRegistry.h"
#include "level/BreakableState.h"

namespace zarq {

class GameManager;
class Text3D;

class BreakableOnTheWayController : public Component {
 public:
  BreakableState _state = BreakableState::Live;
  Ref<Text3D> label3D;
  int _health = 1;
  int _healthStarted = 0;
  bool hasCoin = false;
  Ref<GameManager> _gameManager;
  // Kept for the level data; nothing reads them.
  Ref<SceneObject> _connectedGem;
  int _id = 0;
  int _lifeCount = 0;
  bool hasGem = false;
  float gemYPos = 2.0f;
  float coinYPos = 2.0f;
  bool isFinalObject = false;
  bool canTakeDamage = true;
  int damageCount = 0;
  Ref<SceneObject> _connectedCoin;
  float rewardThrowForceX = 150.0f;
  float rewardThrowForceY = 200.0f;
  float rewardThrowForceZ = 150.0f;

  void OnStart() override;
  void OnTriggerEntered(Collider& other) override;
  void Hit(int damage);

  static void Describe(TypeBuilder<BreakableOnTheWayController>& type);

 private:
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kShakeScale = 0.6f;

  void ShowHealth();
  void Break();
};

}  // namespace zarq
