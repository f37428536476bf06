/*
 * Drives the overlay's animator and loads scenes by name. BlackIn only stores the name and fires
 * the "IN" trigger; the load waits until GotoScene is called, which BlackAnimatorEvent does.
 * OpenScene stores a name and starts loading without any fade.
 */
#include "shell/Black.h"

#include "engine/content/Scenes.h"

namespace zarq {

void Black::Describe(TypeBuilder<Black>& type) {
  type.Field("blackAnimator", &Black::blackAnimator)
      .Field("loading", &Black::loading)
      .Field("loadingText", &Black::loadingText)
      .Field("sceneName", &Black::sceneName)
      .Operation("BlackIn", &Black::BlackIn)
      .Operation("BlackOut", &Black::BlackOut)
      .Operation("BlackDef", &Black::BlackDef)
      .Operation("OpenScene", &Black::OpenScene)
      .Operation("GotoScene", &Black::GotoScene);
}
ZARQ_REGISTER(Black);

void Black::ShowOverlay() {
  if (blackAnimator) blackAnimator->object().SetShown(true);
}

void Black::BlackIn(std::string sceneN) {
  ShowOverlay();
  sceneName = std::move(sceneN);
  if (blackAnimator) blackAnimator->SetTrigger("IN");
}

void Black::BlackOut() {
  ShowOverlay();
  if (blackAnimator) blackAnimator->SetTrigger("OUT");
}

void Black::BlackDef() {
  ShowOverlay();
}

void Black::OpenScene(std::string sceneN) {
  sceneName = std::move(sceneN);
  StartRoutine(LoadSceneIE());
}

void Black::GotoScene() {
  // Loads whatever sceneName holds at that time, so the name has to be stored beforehand.
  StartRoutine(LoadSceneIE());
}

Routine Black::LoadSceneIE() {
  // The name is read after this wait, so a change made within the same frame still counts.
  co_await NextFrame();
  std::shared_ptr<SceneLoad> load = world().service<Scenes>().LoadAsync(sceneName);
  load->allowActivation = true;
  while (!load->isDone()) co_await NextFrame();
}

}  // namespace zarq
