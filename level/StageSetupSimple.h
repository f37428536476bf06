#pragma once
// On each stage object: the stage's music, content and end-of-stage event.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class EventingScript;

class StageSetupSimple : public Component {
 public:
  int musicType = 0;
  Ref<SceneObject> stageObjects;
  Ref<EventingScript> eventing;
  static void Describe(TypeBuilder<StageSetupSimple>& type);
};

}  // namespace zarq
