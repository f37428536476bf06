/*
 * Keeps the soundOn flag in the root's gameData and turns it into the button's look and the
 * listener volume, 1 or 0. OnEnabled applies the stored flag and SoundOnOFF flips it, both through
 * SetButton; without a root or its gameData neither changes anything.
 */
#include "ui/SoundBtn.h"

#include "audio/MakeNoiseZarq.h"
#include "audio/VibrationController.h"
#include "engine/audio/Audio.h"
#include "shell/ZarqPrefab.h"
#include "ui/SettingsButtons.h"

namespace zarq {

void SoundBtn::Describe(TypeBuilder<SoundBtn>& type) {
  type.Field("soundOnOffCanvas", &SoundBtn::soundOnOffCanvas)
      .Field("soundOnOffText", &SoundBtn::soundOnOffText)
      .Field("_zarqPrefab", &SoundBtn::_zarqPrefab)
      .Field("makeNoise", &SoundBtn::makeNoise)
      .Operation("SetButton", &SoundBtn::SetButton)
      .Operation("SoundOnOFF", &SoundBtn::SoundOnOFF);
}
ZARQ_REGISTER(SoundBtn);

void SoundBtn::OnEnabled() {
  SetButton();
}

void SoundBtn::SetButton() {
  ZarqPrefab* root = FindRoot(*this, _zarqPrefab);
  if (!root || !root->gameData) return;
  const bool on = root->gameData->soundOn;
  if (soundOnOffCanvas) soundOnOffCanvas->alpha = on ? 1.0f : 0.4f;
  if (soundOnOffText) soundOnOffText->text = on ? "Sound On" : "Sound Off";
  if (Audio* audio = world().FindService<Audio>()) audio->SetListenerVolume(on ? 1.0f : 0.0f);
}

void SoundBtn::SoundOnOFF() {
  ZarqPrefab* root = FindRoot(*this, _zarqPrefab);
  if (!root || !root->gameData) return;
  if (root->vibrationController) root->vibrationController->Vibrate(HapticType::SoftImpact);
  root->gameData->soundOn = !root->gameData->soundOn;
  // Applied before PlaySFX, so the click of switching on is played with the listener at 1 again,
  // and that of switching off with it at 0.
  SetButton();
  if (MakeNoiseZarq* noise = FindNoise(*this, makeNoise)) noise->PlaySFX(43);
}

}  // namespace zarq
