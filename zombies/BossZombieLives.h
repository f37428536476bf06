#pragma once
// An extra life of a boss zombie.
#include <vector>

#include "engine/content/FieldCodec.h"

namespace zarq {

class EventingScript;

struct BossZombieLives {
  bool forceSpawnOne = false;
  std::vector<Ref<EventingScript>> eventingScripts;
  static void Describe(RecordBuilder<BossZombieLives>& record);
};

}  // namespace zarq
