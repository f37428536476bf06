/*
 * Shows the saved coin balance and lets other code add to it or spend from it. Adding and spending
 * both find the game data through the root prefab, change coinCount, set an animator trigger and
 * refill the text.
 */
#include "ui/CoinUI.h"

#include "engine/core/World.h"

#include "shell/ZarqPrefab.h"
#include "ui/FeedbackMenu.h"
#include "ui/SettingsButtons.h"

namespace zarq {

void CoinUI::Describe(TypeBuilder<CoinUI>& type) {
  type.Field("coinCountText", &CoinUI::coinCountText)
      .Field("coinAnimator", &CoinUI::coinAnimator)
      .Field("_zarqPrefab", &CoinUI::_zarqPrefab)
      .Field("feedbackMenu", &CoinUI::feedbackMenu)
      .Operation("FillUI", &CoinUI::FillUI)
      .Operation("CoinBtnClicked", &CoinUI::CoinBtnClicked)
      .Operation("CoinPlus", &CoinUI::CoinPlus)
      .Operation("CoinEarned", &CoinUI::CoinEarned);
}
ZARQ_REGISTER(CoinUI);

// Null when there is no root or it has no data; callers then change nothing. The root keeps
// ownership.
GameDatas* CoinUI::Data() {
  ZarqPrefab* root = FindRoot(*this, _zarqPrefab);
  return root && root->gameData ? root->gameData.get() : nullptr;
}

void CoinUI::OnEnabled() {
  FillUI();
}

void CoinUI::FillUI() {
  if (const GameDatas* data = Data())
    if (coinCountText) coinCountText->text = std::to_string(data->coinCount);
}

// A button hands over the object whose animation answers the tap.
void CoinUI::CoinBtnClicked(Ref<SceneObject> animated) {
  if (!animated) return;
  if (Animator* animator = animated->GetComponent<Animator>()) animator->SetTrigger("Click");
}

void CoinUI::CoinPlus(int count) {
  GameDatas* data = Data();
  if (!data) return;
  data->coinCount += count;
  if (coinAnimator) coinAnimator->SetTrigger("Scale");
  FillUI();
}

void CoinUI::CoinEarned(int count) {
  CoinPlus(count);
  if (feedbackMenu) feedbackMenu->OpenCoinEarnedPanel(count);
}

bool CoinUI::CheckWeHaveEnoughCoin(int price) {
  GameDatas* data = Data();
  // A balance equal to the price is enough: 150 coins pay for 150 and leave 0.
  if (!data || data->coinCount < price) return false;
  // A free item succeeds without playing the spending animation.
  if (price != 0) {
    data->coinCount -= price;
    if (coinAnimator) coinAnimator->SetTrigger("Min");
    FillUI();
  }
  return true;
}

}  // namespace zarq
