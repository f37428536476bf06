/*
 * Gives the level scene the gameplay render pipeline at entry 2 of the configured list, and sets
 * the master texture limit to 0 whatever the scene.
 */
#include "shell/QualityManager.h"

#include "engine/render/QualitySettings.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

void QualityManager::Describe(TypeBuilder<QualityManager>& type) {
  type.Field("_zarqPrefab", &QualityManager::_zarqPrefab)
      .Operation("SetQuality", &QualityManager::SetQuality);
}
ZARQ_REGISTER(QualityManager);

void QualityManager::SetQuality(SceneNames sceneName) {
  QualitySettings& quality = world().service<QualitySettings>();
  // Without the prefab or its config the pipeline stays as it is, with no message logged.
  if (sceneName == SceneNames::Level && _zarqPrefab && _zarqPrefab->gameConfig) {
    const auto& pipelines = _zarqPrefab->gameConfig->gamePlayRPs;
    if (pipelines.size() > 2)
      quality.SetRenderPipeline(pipelines[2].name());
    else
      world().log().Error(
          "SHELL: GameConfig.gamePlayRPs has no entry 2; the render pipeline stays");
  }
  quality.SetMasterTextureLimit(0);
}

}  // namespace zarq
