#pragma once
// Where and how a zombie of a stage starts; edited on a StaticZombieSetup.
#include <vector>

#include "engine/content/FieldCodec.h"
#include "zombies/BossZombieLives.h"
#include "zombies/ZombieBehaviour.h"

namespace zarq {

class EventingScript;
class ZombieController;

struct StaticZombie {
  Ref<SceneObject> zombieGO;
  Ref<ZombieController> zombieController;  // read by a group death callback, not by the set-up
  Ref<SceneObject> position;               // whose position and rotation the zombie takes
  bool boss = false;
  std::vector<BossZombieLives> lives;
  ZombieBehaviour zombieBehaviour = ZombieBehaviour::random;
  ZombieMechanismBehaviour zombieMechanismBehaviour = ZombieMechanismBehaviour::Random;
  bool dontStartMusic = false;
  bool deactiveOnStart = false;
  float targetSeeRange = 4.0f;
  float health = 50.0f;
  std::vector<Ref<EventingScript>> eventingScripts;
  static void Describe(RecordBuilder<StaticZombie>& record);
};

}  // namespace zarq
