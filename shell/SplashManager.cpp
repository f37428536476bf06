/*
 * Sets up the splash, loads the level scene in the background and holds it until the fade is over.
 * OnCreated starts LoadingIE, which begins the load with activation off. LoadMenu raises
 * canActivateScene, the next OnFrame shows blackOut, and SplashBlackOutEvent then calls
 * ActivateScene to let the level in.
 */
#include "shell/SplashManager.h"

#include "engine/content/Resources.h"
#include "engine/render/QualitySettings.h"

namespace zarq {

void SplashManager::Describe(TypeBuilder<SplashManager>& type) {
  type.Field("blackOut", &SplashManager::blackOut)
      .Field("loadingText", &SplashManager::loadingText)
      .Field("canActivateScene", &SplashManager::canActivateScene)
      .Field("gameConfig", &SplashManager::gameConfig)
      .Field("gameData", &SplashManager::gameData)
      .Field("orvaneLogo", &SplashManager::orvaneLogo)
      .Field("pelmoLogo", &SplashManager::pelmoLogo)
      .Field("tessarkLogo", &SplashManager::tessarkLogo)
      .Operation("LoadMenu", &SplashManager::LoadMenu)
      .Operation("ActivateScene", &SplashManager::ActivateScene);
}
ZARQ_REGISTER(SplashManager);

void SplashManager::OnCreated() {
  QualitySettings& quality = world().service<QualitySettings>();
  quality.SetTargetFrameRate(60);
  quality.SetVSyncCount(0);
  if (blackOut) blackOut->SetShown(false);
  world().service<Resources>().Spawn("SplashEnv");
  ShowBranding();
  // The flag is also a content field, so it is cleared here whatever value the scene stored.
  canActivateScene = false;
  StartRoutine(LoadingIE());
  if (gameConfig && gameConfig->splashRPs.size() > 2)
    quality.SetRenderPipeline(gameConfig->splashRPs[2].name());
  else
    world().log().Error("SHELL: GameConfig.splashRPs has no entry 2; the render pipeline stays");
  quality.SetMasterTextureLimit(0);
}

// Shows at most one logo: NoPublisher, value 0, matches none of the three and so hides them all.
void SplashManager::ShowBranding() {
  if (!gameConfig) return;
  const int publisher = static_cast<int>(gameConfig->publisher);
  // Another value leaves the logos as the scene placed them.
  if (publisher < 0 || publisher > 3) return;
  auto show = [](const Ref<UIImage>& logo, bool shown) {
    if (logo) logo->object().SetShown(shown);
  };
  show(orvaneLogo, publisher == static_cast<int>(Publisher::Orvane));
  show(pelmoLogo, publisher == static_cast<int>(Publisher::Pelmo));
  show(tessarkLogo, publisher == static_cast<int>(Publisher::Tessark));
}

Routine SplashManager::LoadingIE() {
  co_await NextFrame();
  asyncOperation = world().service<Scenes>().LoadAsync("Level");
  // Set before the routine next yields, so the level cannot take over while the splash is still
  // running.
  asyncOperation->allowActivation = false;
  while (!asyncOperation->isDone()) {
    if (loadingText) {
      loadingText->text = "Fun is loading...";
      // Checked every frame, so the text changes once progress reaches 0.9, while the load itself
      // is still unfinished.
      if (asyncOperation->progress() >= 0.9f) loadingText->text = "Game is ready...";
    }
    co_await NextFrame();
  }
}

void SplashManager::OnFrame() {
  // The shown() test limits this to switching on an overlay that is still hidden.
  if (canActivateScene && blackOut && !blackOut->shown()) blackOut->SetShown(true);
}

void SplashManager::LoadMenu() {
  canActivateScene = true;
}

void SplashManager::ActivateScene() {
  // The handle exists only once LoadingIE has passed its first frame; an earlier call has no
  // effect and is not remembered.
  if (asyncOperation) asyncOperation->allowActivation = true;
}

}  // namespace zarq
