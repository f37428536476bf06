#pragma once
// Marks where a zombie of a stage starts.
#include "engine/content/TypeRegistry.h"
#include "zombies/StaticZombie.h"

namespace zarq {

class StaticZombieSetup : public Component {
 public:
  StaticZombie staticZombie;

  void OnCreated() override { staticZombie.position = Ref<SceneObject>(&object()); }
  static void Describe(TypeBuilder<StaticZombieSetup>& type);
};

}  // namespace zarq
