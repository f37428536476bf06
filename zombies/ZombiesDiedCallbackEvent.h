#pragma once
// Runs its stage events once every zombie of its group is dead, then hides itself so that it
// fires once. A group with a zombie it cannot find waits for ever.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class EventingScript;
class StaticZombieSetup;

class ZombiesDiedCallbackEvent : public Component {
 public:
  std::vector<Ref<StaticZombieSetup>> zombies;
  Ref<EventingScript> eventingScript;

  void OnFrame() override;
  static void Describe(TypeBuilder<ZombiesDiedCallbackEvent>& type);
};

}  // namespace zarq
