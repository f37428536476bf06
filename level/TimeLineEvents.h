#pragma once
// Runs the stage events of its children one at a time, in child order, each time a
// timeline signal or animation event of the level calls ExecuteNextEvent; once through.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class EventingScript;

class TimeLineEvents : public Component {
 public:
  std::vector<Ref<EventingScript>> eventingScripts;  // one per direct child
  int currentEventInd = 0;

  void ExecuteNextEvent();
  // Room for its list, taken when its stage is wired with the level: a timeline first shown
  // mid-run then lists its children without growing.
  void PrepareForStage();

  void OnCreated() override;
  static void Describe(TypeBuilder<TimeLineEvents>& type);
};

}  // namespace zarq
