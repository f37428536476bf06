#pragma once
// Picks the render pipeline and texture quality for a scene.
#include "engine/content/TypeRegistry.h"
#include "shell/SceneNames.h"

namespace zarq {

class ZarqPrefab;

class QualityManager : public Component {
 public:
  Ref<ZarqPrefab> _zarqPrefab;

  void SetQuality(SceneNames sceneName);
  static void Describe(TypeBuilder<QualityManager>& type);
};

}  // namespace zarq
