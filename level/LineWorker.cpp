/*
 * Looks up what the worker needs in the world at creation and start, then reacts to two outside
 * calls: a tap fires an animation trigger, and a trigger contact writes a log line. Each lookup
 * may find nothing, and the code then skips the step that needed it.
 */
#include "level/LineWorker.h"

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "level/GameManager.h"
#include "level/Tags.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

void LineWorker::Describe(TypeBuilder<LineWorker>& type) {
  type.Field("_gameManager", &LineWorker::_gameManager)
      .Field("_mainCameraTransform", &LineWorker::_mainCameraTransform)
      .Field("_bloodPartickle", &LineWorker::_bloodPartickle)
      .Field("_ANIMATOR", &LineWorker::_ANIMATOR)
      .Operation("Tap", &LineWorker::Tap);
}
ZARQ_REGISTER(LineWorker);

// A scene played on its own still gets the persistent root; one is never made twice.
void LineWorker::OnCreated() {
  if (world().FindFirst<ZarqPrefab>()) return;
  if (Resources* resources = world().FindService<Resources>()) resources->Spawn("ZarqPrefab");
}

// Replaces whatever the content put in the director, camera and animator fields with what the
// world and this object hold now.
void LineWorker::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _mainCameraTransform = Ref<SceneObject>(world().FindWithTag(tags::MainCamera));
  PrepareForStage();
  _ANIMATOR = Ref<Animator>(GetComponent<Animator>());
}

void LineWorker::PrepareForStage() {
  // May run before OnStart, which calls it again; this guard keeps the worker to one blood object.
  if (_bloodPartickle) return;
  if (Resources* resources = world().FindService<Resources>())
    if (SceneObject* blood = resources->Spawn("BloodParticle")) {
      blood->SetShown(false);
      _bloodPartickle = Ref<SceneObject>(blood);
    }
}

void LineWorker::Tap() {
  if (_ANIMATOR) _ANIMATOR->SetTrigger("On");
}

// Both the tag and the layer must match.
void LineWorker::OnTriggerEntered(Collider& other) {
  const SceneObject& toucher = other.object();
  if (toucher.tag == tags::Breakable && Layers::NameOf(toucher.layer) == layers::Breakable)
    world().log().Info("Kırdııııı");
}

}  // namespace zarq
