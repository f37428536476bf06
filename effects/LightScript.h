#pragma once
// Makes its light flicker like a flame, blink like a faulty lamp, or both.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Light;

class LightScript : public Component {
 public:
  bool blink = false;
  bool flame = false;
  Ref<Light> _light;
  float defaultInst = 0.0f;  // the light's intensity when created

  void OnCreated() override;
  void BlinkLight();
  void FlameLight();
  static void Describe(TypeBuilder<LightScript>& type);
};

}  // namespace zarq
