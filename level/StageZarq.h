#pragma once
// A stage of the running level, built by the level start from its stage object.
#include <vector>

#include "engine/content/FieldCodec.h"
#include "zombies/StaticZombie.h"

namespace zarq {

class EventingScript;

struct StageZarq {
  int musicType = 0;
  Ref<SceneObject> stageObjects;
  Ref<EventingScript> eventing;
  std::vector<StaticZombie> staticZombies;
  static void Describe(RecordBuilder<StageZarq>& record);
};

}  // namespace zarq
