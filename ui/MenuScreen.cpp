/*
 * Shows the saved progress on the menu and sends the player into the level. Root supplies the
 * persistent root to the other methods, which do nothing with it when it cannot be had. OnEnabled
 * hides the root's gameUI and fills the texts, PlayBtn starts the fade, and MusicToggleChanged
 * writes the switch back to gameData.
 */
#include "ui/MenuScreen.h"

#include "audio/MakeNoiseZarq.h"
#include "audio/VibrationController.h"
#include "engine/content/Resources.h"
#include "engine/core/World.h"
#include "shell/Black.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

void MenuScreen::Describe(TypeBuilder<MenuScreen>& type) {
  type.Field("_zarqPrefab", &MenuScreen::_zarqPrefab)
      .Field("levelText", &MenuScreen::levelText)
      .Field("coinText", &MenuScreen::coinText)
      .Field("gemText", &MenuScreen::gemText)
      .Field("musicToggle", &MenuScreen::musicToggle)
      .Operation("FillUI", &MenuScreen::FillUI)
      .Operation("PlayBtn", &MenuScreen::PlayBtn)
      .Operation("MusicToggleChanged", &MenuScreen::MusicToggleChanged);
}
ZARQ_REGISTER(MenuScreen);

// The menu started on its own brings the persistent root, as the level does.
ZarqPrefab* MenuScreen::Root() {
  // The stored reference is tried first, then a search of the world, and a new root is spawned
  // only when both fail, so a second one is not created beside it.
  if (!_zarqPrefab) _zarqPrefab = Ref<ZarqPrefab>(world().FindFirst<ZarqPrefab>());
  if (!_zarqPrefab)
    if (SceneObject* spawned = world().service<Resources>().Spawn("ZarqPrefab"))
      _zarqPrefab = Ref<ZarqPrefab>(spawned->GetComponent<ZarqPrefab>());
  return _zarqPrefab.get();
}

void MenuScreen::OnEnabled() {
  ZarqPrefab* root = Root();
  if (root && root->gameUI) root->gameUI->SetShown(false);
  FillUI();
}

void MenuScreen::FillUI() {
  ZarqPrefab* root = Root();
  if (!root || !root->gameData) return;
  const GameDatas& data = *root->gameData;
  if (levelText) levelText->text = "LEVEL " + std::to_string(data.levelInd);
  if (coinText) coinText->text = std::to_string(data.coinCount);
  if (gemText) gemText->text = std::to_string(data.gemCount);
  // Set without notifying, so filling the screen does not run MusicToggleChanged.
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(data.music);
}

void MenuScreen::PlayBtn() {
  ZarqPrefab* root = Root();
  if (!root) return;
  if (root->vibrationController) root->vibrationController->Vibrate(HapticType::SoftImpact);
  if (MakeNoiseZarq* noise = world().FindFirst<MakeNoiseZarq>()) noise->PlaySFX(50);
  // Cleared before the fade, so the level is not entered as a retry.
  root->restartLevel = false;
  if (root->black) root->black->BlackIn("Level");
}

void MenuScreen::MusicToggleChanged() {
  ZarqPrefab* root = Root();
  if (!root || !root->gameData || !musicToggle) return;
  root->gameData->music = musicToggle->isOn;
}

}  // namespace zarq
