#pragma once
// A zip line in one of three lanes. Enabling it builds the chosen lane's line (the pipe fitted
// between the lane's end markers, the crane at its upper end); while `isSliding` the crane
// slides down it at `craneMoveSpeed` world units per second, whatever the line's length,
// until the level finishes. The stage events start and end the slide.
#include "engine/content/TypeRegistry.h"
#include "player/SliderLMR.h"

namespace zarq {

class GameManager;
struct ZipLane;

class SliderManager : public Component {
 public:
  Ref<SceneObject> pipeZipline;
  Ref<SceneObject> craneMain;
  Ref<SceneObject> craneOpen;
  Ref<SceneObject> craneClosed;
  Ref<SceneObject> craneParticleFXHolder;
  Ref<SceneObject> platformUst;
  Ref<SceneObject> platformAlt;
  float craneMoveSpeed = 0.3f;
  bool isSliding = false;
  SliderLMR sliderLMR = SliderLMR::Left;
  Ref<SceneObject> zipLeftUst;
  Ref<SceneObject> zipLeftAlt;
  Ref<SceneObject> zipLeftUstL;
  Ref<SceneObject> zipLeftAltL;
  Ref<SceneObject> zipMiddleUst;
  Ref<SceneObject> zipMiddleAlt;
  Ref<SceneObject> zipMiddleUstL;
  Ref<SceneObject> zipMiddleAltL;
  Ref<SceneObject> zipRightUst;
  Ref<SceneObject> zipRightAlt;
  Ref<SceneObject> zipRightUstL;
  Ref<SceneObject> zipRightAltL;
  float scaleFactor = 1.0f;
  Vec3 calculatedEndPosition{0.0f};
  Ref<GameManager> _gameManager;

  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;

  void SetZip();
  void ActivateSlidingParticleFX(bool isActive);
  static void Describe(TypeBuilder<SliderManager>& type);

 private:
  // Where the crane stops along the pipe: the right lane's crane runs on 4 units past the end.
  static constexpr float kLaneEnd = 30.0f;
  static constexpr float kRightLaneEnd = 34.0f;

  ZipLane Lane(SliderLMR lane) const;
};

}  // namespace zarq
