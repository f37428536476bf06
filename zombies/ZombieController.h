#pragma once
// A zombie on the navigation mesh: its behaviour, state machine, damage and death.
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "zombies/BossZombieLives.h"
#include "zombies/ZombieBehaviour.h"

namespace zarq {

class EventingScript;

class ZombieController : public Component {
 public:
  bool boss = false;
  ZombieBehaviour zombieBehaviour = ZombieBehaviour::random;
  ZombieMechanismBehaviour _zombieMechanismBehaviour = ZombieMechanismBehaviour::Random;
  float _targetSeeRange = 4.0f;
  std::vector<Ref<EventingScript>> _eventingScripts;
  bool dontStartMusic = false;
  float _groundYPos = 0.0f;
  std::vector<BossZombieLives> _lives;
  float _health = 50.0f;
  float _healthStarted = 50.0f;

  // Picks the zombie's look; the zombie's own behaviour comes with its controller.
  void SetZombieSkin();
  static void Describe(TypeBuilder<ZombieController>& type);
};

}  // namespace zarq
