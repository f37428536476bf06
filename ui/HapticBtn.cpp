/*
 * Keeps the haptic flag in the root's gameData and mirrors it to the button and the Haptics
 * service. Enabling the component and toggling the flag both go through SetButton, so the look and
 * the service change together. Without a root or its gameData nothing changes.
 */
#include "ui/HapticBtn.h"

#include "audio/MakeNoiseZarq.h"
#include "audio/VibrationController.h"
#include "engine/platform/Haptics.h"
#include "shell/ZarqPrefab.h"
#include "ui/SettingsButtons.h"

namespace zarq {

void HapticBtn::Describe(TypeBuilder<HapticBtn>& type) {
  type.Field("hapticOnOffCanvas", &HapticBtn::hapticOnOffCanvas)
      .Field("hapticOnOffText", &HapticBtn::hapticOnOffText)
      .Field("_zarqPrefab", &HapticBtn::_zarqPrefab)
      .Field("makeNoise", &HapticBtn::makeNoise)
      .Operation("SetButton", &HapticBtn::SetButton)
      .Operation("HapticOnOFF", &HapticBtn::HapticOnOFF);
}
ZARQ_REGISTER(HapticBtn);

void HapticBtn::OnEnabled() {
  SetButton();
}

void HapticBtn::SetButton() {
  ZarqPrefab* root = FindRoot(*this, _zarqPrefab);
  if (!root || !root->gameData) return;
  const bool on = root->gameData->haptic;
  if (hapticOnOffCanvas) hapticOnOffCanvas->alpha = on ? 1.0f : 0.4f;
  if (hapticOnOffText) hapticOnOffText->text = on ? "Haptic On" : "Haptic Off";
  if (Haptics* haptics = world().FindService<Haptics>()) haptics->SetEnabled(on);
}

void HapticBtn::HapticOnOFF() {
  ZarqPrefab* root = FindRoot(*this, _zarqPrefab);
  if (!root || !root->gameData) return;
  root->gameData->haptic = !root->gameData->haptic;
  // The service takes the new state before Vibrate runs, so a press that switches haptics off
  // calls Vibrate with the service already disabled.
  SetButton();
  if (MakeNoiseZarq* noise = FindNoise(*this, makeNoise)) noise->PlaySFX(43);
  if (root->vibrationController) root->vibrationController->Vibrate(HapticType::SoftImpact);
}

}  // namespace zarq
