#pragma once
// A scene's own sky, fog and ambient light, given to the render settings when it becomes
// active; effects change the settings from there on.
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace zarq {

class SceneLook : public Component {
 public:
  AssetRef<Material> sky;
  Fog fog;
  Color ambient{0.45f, 0.47f, 0.55f, 1.0f};

  void OnEnabled() override;
  static void Describe(TypeBuilder<SceneLook>& type);
};

}  // namespace zarq
