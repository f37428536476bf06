#pragma once
// A zip line in one of the level's lanes. The stage events start and end its slide: they switch the
// sliding particles and clear `isSliding`; building the line and moving the crane come with the
// sliding sections.
#include "engine/content/TypeRegistry.h"
#include "player/SliderLMR.h"

namespace zarq {

class SliderManager : public Component {
 public:
  Ref<SceneObject> craneParticleFXHolder;
  bool isSliding = false;
  SliderLMR sliderLMR = SliderLMR::Left;  // the lane; the line is built with the sliding sections

  void ActivateSlidingParticleFX(bool isActive);
  static void Describe(TypeBuilder<SliderManager>& type);
};

}  // namespace zarq
