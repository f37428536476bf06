/*
 * Builds a list with one entry per direct child at creation, then steps an index through it, one
 * entry per call. Calls after the last entry do nothing.
 */
#include "level/TimeLineEvents.h"

#include <fmt/core.h>

#include "engine/core/World.h"
#include "level/EventingScript.h"

namespace zarq {

void TimeLineEvents::Describe(TypeBuilder<TimeLineEvents>& type) {
  type.Field("eventingScripts", &TimeLineEvents::eventingScripts)
      .Field("currentEventInd", &TimeLineEvents::currentEventInd)
      .Operation("ExecuteNextEvent", &TimeLineEvents::ExecuteNextEvent);
}
ZARQ_REGISTER(TimeLineEvents);

void TimeLineEvents::OnCreated() {
  eventingScripts.clear();
  // A child without a script still takes an entry, an empty one, so that list positions match
  // child positions.
  for (SceneObject* child : object().children())
    eventingScripts.emplace_back(child->GetComponent<EventingScript>());
}

void TimeLineEvents::PrepareForStage() {
  // Reserves capacity only and adds no entries; it helps when it runs before OnCreated, whose
  // clear() keeps the capacity.
  eventingScripts.reserve(object().children().size());
}

void TimeLineEvents::ExecuteNextEvent() {
  if (currentEventInd < 0 || currentEventInd >= static_cast<int>(eventingScripts.size())) return;
  // Advanced before the script runs, so a script that calls back into ExecuteNextEvent gets the
  // next event and not itself again.
  const int slot = currentEventInd++;
  // A child without a script is a mistake in the level; the timeline goes on past it.
  EventingScript* script = eventingScripts[static_cast<std::size_t>(slot)].get();
  if (!script) {
    world().log().Error(
        fmt::format("LEVEL: {}: timeline event {} has no EventingScript", object().path(), slot));
    return;
  }
  script->ExecuteEvents();
}

}  // namespace zarq
