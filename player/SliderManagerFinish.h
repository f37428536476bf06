#pragma once
// The zip line at the finish: one middle-lane line, built like a lane of SliderManager, whose
// crane slides at `craneMoveSpeedFinish` world units per second and runs on 4 units past the
// pipe's lower end.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
struct ZipLane;

class SliderManagerFinish : public Component {
 public:
  Ref<SceneObject> pipeZipline;
  Ref<SceneObject> craneMain;
  Ref<SceneObject> craneOpen;
  Ref<SceneObject> craneClosed;
  Ref<SceneObject> craneParticleFXHolder;
  Ref<SceneObject> platformUst;
  Ref<SceneObject> platformAlt;
  float craneMoveSpeedFinish = 0.2f;
  bool isSliding = false;
  Ref<SceneObject> zipMiddleUst;
  Ref<SceneObject> zipMiddleAlt;
  Ref<SceneObject> zipMiddleUstL;
  Ref<SceneObject> zipMiddleAltL;
  float scaleFactor = 1.0f;
  Vec3 calculatedEndPosition{0.0f};
  Ref<GameManager> _gameManager;

  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;

  void SetZip();
  void ActivateSlidingParticleFX(bool isActive);
  static void Describe(TypeBuilder<SliderManagerFinish>& type);

 private:
  static constexpr float kEnd = 34.0f;
};

}  // namespace zarq
