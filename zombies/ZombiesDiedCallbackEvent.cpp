/*
 * Checks the whole group afresh on each frame call, keeping no count of deaths between calls.
 */
#include "zombies/ZombiesDiedCallbackEvent.h"

#include "engine/core/SceneObject.h"
#include "level/EventingScript.h"
#include "zombies/StaticZombieSetup.h"
#include "zombies/ZombieController.h"

namespace zarq {

void ZombiesDiedCallbackEvent::Describe(TypeBuilder<ZombiesDiedCallbackEvent>& type) {
  type.Field("zombies", &ZombiesDiedCallbackEvent::zombies)
      .Field("eventingScript", &ZombiesDiedCallbackEvent::eventingScript);
}
ZARQ_REGISTER(ZombiesDiedCallbackEvent);

void ZombiesDiedCallbackEvent::OnFrame() {
  // An empty list skips the loop, so the events run on the first call.
  for (const Ref<StaticZombieSetup>& setup : zombies) {
    const ZombieController* zombie = setup ? setup->staticZombie.zombieController.get() : nullptr;
    if (!zombie || zombie->_zombieState != ZombieState::Death) return;
  }
  // Without a script the object still hides, with no events run.
  if (eventingScript) eventingScript->ExecuteEvents();
  object().SetShown(false);
}

}  // namespace zarq
