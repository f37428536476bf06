/*
 * Flies this object's children as one formation straight ahead. OnStart gathers the saucers and
 * their bodies; from then on OnFrame, while run is set, reads the stick, starts the level's input
 * on the first real push and starts a PushIE, which drives the bodies and moves this object
 * itself.
 */
#include "level/UFOManager.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "level/Tags.h"
#include "level/X1X2GameController.h"

namespace zarq {
namespace {

// Searches depth first, the object before its children, and returns the first body met, or null
// when the tree has none.
RigidBody* FirstBodyIn(SceneObject& object) {
  if (RigidBody* body = object.GetComponent<RigidBody>()) return body;
  for (SceneObject* child : object.children())
    if (RigidBody* body = FirstBodyIn(*child)) return body;
  return nullptr;
}

}  // namespace

void UFOManager::Describe(TypeBuilder<UFOManager>& type) {
  type.Field("_myTransform", &UFOManager::_myTransform)
      .Field("_gameManager", &UFOManager::_gameManager)
      .Field("_mainCameraTransform", &UFOManager::_mainCameraTransform)
      .Field("_bloodPartickle", &UFOManager::_bloodPartickle)
      .Field("UFOS", &UFOManager::UFOS)
      .Field("UFOSRB", &UFOManager::UFOSRB)
      .Field("moveDirection", &UFOManager::moveDirection)
      .Field("stopCharacter", &UFOManager::stopCharacter)
      .Field("_magnitude", &UFOManager::_magnitude)
      .Field("_h", &UFOManager::_h)
      .Field("_v", &UFOManager::_v)
      .Field("_direction", &UFOManager::_direction)
      .Field("run", &UFOManager::run);
}
ZARQ_REGISTER(UFOManager);

// Its camera rides along as a child named "StillCam", which is no saucer.
void UFOManager::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _mainCameraTransform = Ref<SceneObject>(world().FindWithTag(tags::MainCamera));
  _myTransform = Ref<SceneObject>(&object());
  if (Resources* resources = world().FindService<Resources>())
    if (SceneObject* blood = resources->Spawn("BloodParticle")) {
      blood->SetShown(false);
      _bloodPartickle = Ref<SceneObject>(blood);
    }
  UFOS.clear();
  UFOSRB.clear();
  for (SceneObject* saucer : object().children()) {
    if (saucer->name == "StillCam") continue;
    UFOS.emplace_back(saucer);
    // Added even when null, so that UFOSRB[k] stays the body of UFOS[k]; PushIE skips the empty
    // entries.
    UFOSRB.emplace_back(FirstBodyIn(*saucer));
  }
}

void UFOManager::OnFrame() {
  if (!run) return;
  const Input* input = world().FindService<Input>();
  _h = input ? input->Axis("Horizontal") : 0.0f;
  _v = input ? input->Axis("Vertical") : 0.0f;
  // This is the squared length of the stick: 0.3 on one axis gives 0.09 and is ignored, 0.35 gives
  // 0.1225 and counts.
  _magnitude = _h * _h + _v * _v;
  if (_magnitude > kInputThreshold && _gameManager && !_gameManager->_playerInput)
    StartStickInput(*_gameManager);
  StartRoutine(PushIE());
}

Routine UFOManager::PushIE() {
  if (!stopCharacter) {
    moveDirection = kForward;
    for (const Ref<RigidBody>& body : UFOSRB)
      if (body) body->velocity = {0.0f, 0.0f, kPushSpeed};
    const Vec3 at = transform().position();
    // At 60 frames a second the factor is 30 / 60 = 0.5, half of moveDirection a frame; the min
    // keeps a frame longer than 1/30 s from overshooting.
    transform().SetPosition(
        Lerp(at, at + moveDirection, std::min(1.0f, kCatchUp * world().time().deltaTime())));
  }
  // The work is done by now; the co_await is what makes this function a coroutine.
  co_await NextFrame();
}

}  // namespace zarq
