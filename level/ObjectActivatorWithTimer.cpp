/*
 * Freezes the animator at start and accumulates frame time once the director reports player input,
 * restoring normal speed when the delay has passed.
 */
#include "level/ObjectActivatorWithTimer.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "level/GameManager.h"

namespace zarq {

void ObjectActivatorWithTimer::Describe(TypeBuilder<ObjectActivatorWithTimer>& type) {
  type.Field("_gameManager", &ObjectActivatorWithTimer::_gameManager)
      .Field("activationSecond", &ObjectActivatorWithTimer::activationSecond)
      .Field("activated", &ObjectActivatorWithTimer::activated)
      .Field("timer", &ObjectActivatorWithTimer::timer)
      .Field("_ANIMATOR", &ObjectActivatorWithTimer::_ANIMATOR);
}
ZARQ_REGISTER(ObjectActivatorWithTimer);

void ObjectActivatorWithTimer::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _ANIMATOR = Ref<Animator>(GetComponent<Animator>());
  if (_ANIMATOR) _ANIMATOR->speed = 0.0f;
}

void ObjectActivatorWithTimer::OnFrame() {
  // Without a director there is no first input to count from: the animation stays still.
  if (!_gameManager || _gameManager->levelFinished || !_gameManager->_playerInput || activated)
    return;
  // Time adds up only on frames that pass the checks above, so waiting before the first input
  // costs nothing.
  timer += world().time().deltaTime();
  // Strictly greater: with a delay of 2 and frames of 0.5 seconds, the fourth frame reaches 2.0
  // and waits, and the fifth releases.
  if (timer > static_cast<float>(activationSecond)) {
    timer = 0.0f;
    activated = true;
    if (_ANIMATOR) _ANIMATOR->speed = 1.0f;
  }
}

}  // namespace zarq
