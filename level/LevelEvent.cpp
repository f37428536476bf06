/*
 * Fires a level event, whether from its trigger or from the registered Fire operation. Both ways
 * meet in Fire, so its once guard covers them together. Director calls are found by name as the
 * event fires, and one that fails is logged without stopping the rest.
 */
#include "level/LevelEvent.h"

#include <fmt/core.h>

#include "engine/core/Invoke.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "level/EventingScript.h"
#include "level/GameManager.h"
#include "level/Tags.h"

namespace zarq {

void LevelEvent::Describe(TypeBuilder<LevelEvent>& type) {
  type.Field("onPlayer", &LevelEvent::onPlayer)
      .Field("once", &LevelEvent::once)
      .Field("fired", &LevelEvent::fired)
      .Field("bindings", &LevelEvent::bindings)
      .Field("directorCalls", &LevelEvent::directorCalls)
      .Operation("Fire", &LevelEvent::Fire);
}
ZARQ_REGISTER(LevelEvent);

void LevelEvent::OnTriggerEntered(Collider& other) {
  if (!onPlayer || other.object().tag != tags::Player) return;
  Fire();
}

void LevelEvent::Fire() {
  if (once && fired) return;
  // Set before anything runs, so a binding that leads back to Fire on this object stops at the
  // guard when `once` is set.
  fired = true;
  if (EventingScript* script = GetComponent<EventingScript>()) script->ExecuteEvents();
  CallBindings(world(), bindings, object());
  if (directorCalls.empty()) return;
  GameManager* director = world().FindFirst<GameManager>();
  if (!director) return;
  for (const std::string& name : directorCalls) {
    const Operation* operation = director->type().FindOperation(name);
    // Empty means no problem so far; the invocation can fill it too, so one test below reports
    // both kinds of failure.
    std::string why = operation ? "" : "the level director has no operation \"" + name + "\"";
    if (operation) InvokeOperation(*director, *operation, nullptr, world(), &why);
    if (!why.empty()) world().log().Error(fmt::format("LEVEL: {}: {}", object().path(), why));
  }
}

}  // namespace zarq
