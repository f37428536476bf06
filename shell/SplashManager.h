#pragma once
// The splash: publisher branding, the level scene loading behind it with its activation
// held, and the hand-over behind a fade once the splash sequence allows it.
#include <memory>

#include "engine/content/Scenes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "shell/GameConfig.h"
#include "shell/GameDatas.h"

namespace zarq {

class SplashManager : public Component {
 public:
  Ref<SceneObject> blackOut;
  Ref<UIText> loadingText;
  std::shared_ptr<SceneLoad> asyncOperation;  // run-time handle, not content
  bool canActivateScene = false;
  AssetRef<GameConfig> gameConfig;
  AssetRef<GameDatas> gameData;
  Ref<UIImage> orvaneLogo;
  Ref<UIImage> pelmoLogo;
  Ref<UIImage> tessarkLogo;

  void OnCreated() override;
  void OnFrame() override;
  // Called by the splash sequence once the branding has been shown.
  void LoadMenu();
  void ActivateScene();
  static void Describe(TypeBuilder<SplashManager>& type);

 private:
  void ShowBranding();
  Routine LoadingIE();
};

}  // namespace zarq
