/*
 * Registers the persistent root with its described fields and sets it up on creation: the object
 * is marked to outlive scene loads, then its vibration component is looked up and kept in a field.
 */
#include "shell/ZarqPrefab.h"

#include "audio/VibrationController.h"
#include "shell/Black.h"
#include "shell/QualityManager.h"

namespace zarq {

void ZarqPrefab::Describe(TypeBuilder<ZarqPrefab>& type) {
  type.Field("levelFinished", &ZarqPrefab::levelFinished)
      .Field("currentLevelInd", &ZarqPrefab::currentLevelInd)
      .Field("currentStage", &ZarqPrefab::currentStage)
      .Field("slowMotionEffect", &ZarqPrefab::slowMotionEffect)
      .Field("restartLevel", &ZarqPrefab::restartLevel)
      .Field("levelRestartCount", &ZarqPrefab::levelRestartCount)
      .Field("gameData", &ZarqPrefab::gameData)
      .Field("gameConfig", &ZarqPrefab::gameConfig)
      .Field("gameUI", &ZarqPrefab::gameUI)
      .Field("qualityManager", &ZarqPrefab::qualityManager)
      .Field("vibrationController", &ZarqPrefab::vibrationController)
      .Field("black", &ZarqPrefab::black);
}
ZARQ_REGISTER(ZarqPrefab);

void ZarqPrefab::OnCreated() {
  object().SurviveSceneLoads();
  // Assigned from a lookup, so any earlier value of this field is replaced.
  vibrationController = Ref<VibrationController>(GetComponent<VibrationController>());
}

}  // namespace zarq
