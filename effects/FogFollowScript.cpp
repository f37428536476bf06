#include "effects/FogFollowScript.h"

#include "engine/core/World.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"

namespace zarq {
namespace {

constexpr float kBlendRate = 0.4f;  // of the way per game second

}  // namespace

void FogFollowScript::Describe(TypeBuilder<FogFollowScript>& type) {
  type.Field("current", &FogFollowScript::current)
      .Field("target", &FogFollowScript::target)
      .Field("x", &FogFollowScript::x)
      .Field("_gameManager", &FogFollowScript::_gameManager)
      .Operation("Call", &FogFollowScript::Call);
}
ZARQ_REGISTER(FogFollowScript);

void FogFollowScript::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
}

void FogFollowScript::Call() {
  StartRoutine(Blend());
}

// The last step overshoots t = 1, which the blend clamps: it always ends exactly on target.
Routine FogFollowScript::Blend() {
  float t = 0.0f;
  while (t <= 1.0f) {
    t += world().time().deltaTime() * kBlendRate;
    x = Lerp(current, target, t);
    if (_gameManager && _gameManager->_levelManager) _gameManager->_levelManager->fogOffset = x;
    co_await NextFrame();
  }
}

}  // namespace zarq
