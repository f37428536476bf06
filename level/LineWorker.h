#pragma once
// A worker figure by the multiplier run's targets: it waves when tapped and notes a break.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class Animator;

class LineWorker : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<SceneObject> _mainCameraTransform;
  Ref<SceneObject> _bloodPartickle;
  Ref<Animator> _ANIMATOR;

  void OnCreated() override;
  void OnStart() override;
  // Taken with the level, so that the stage's start, mid-run, allocates nothing: the blood,
  // spawned hidden.
  void PrepareForStage();
  void OnTriggerEntered(Collider& other) override;
  void Tap();

  static void Describe(TypeBuilder<LineWorker>& type);
};

}  // namespace zarq
