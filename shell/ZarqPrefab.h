#pragma once
// The persistent root: it survives every scene load and carries the saved record, the
// configuration, the user-interface root, the fade overlay and the vibration component.
#include "engine/content/TypeRegistry.h"
#include "shell/GameConfig.h"
#include "shell/GameDatas.h"

namespace zarq {

class QualityManager;
class VibrationController;
class Black;

class ZarqPrefab : public Component {
 public:
  int levelFinished = 0;
  int currentLevelInd = 0;
  int currentStage = 0;
  bool slowMotionEffect = false;
  bool restartLevel = false;
  int levelRestartCount = 0;
  AssetRef<GameDatas> gameData;
  AssetRef<GameConfig> gameConfig;
  Ref<SceneObject> gameUI;
  Ref<QualityManager> qualityManager;
  Ref<VibrationController> vibrationController;
  Ref<Black> black;

  void OnCreated() override;
  static void Describe(TypeBuilder<ZarqPrefab>& type);
};

}  // namespace zarq
