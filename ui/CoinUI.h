#pragma once
// A counter of the saved coin balance that can add and spend coins.
#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace zarq {

class ZarqPrefab;
class FeedbackMenu;
class GameDatas;

class CoinUI : public Component {
 public:
  Ref<UIText> coinCountText;
  Ref<Animator> coinAnimator;  // "Scale": coins added; "Min": coins spent
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<FeedbackMenu> feedbackMenu;

  void OnEnabled() override;
  void FillUI();
  void CoinBtnClicked(Ref<SceneObject> animated);
  void CoinPlus(int count);
  void CoinEarned(int count);
  // Spends `price` when the balance covers it; false, and nothing spent, when it does not.
  bool CheckWeHaveEnoughCoin(int price);
  static void Describe(TypeBuilder<CoinUI>& type);

 private:
  GameDatas* Data();
};

}  // namespace zarq
