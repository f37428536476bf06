#pragma once
// A pop-up that tells the player how many coins they received.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/UIText.h"

namespace zarq {

class FeedbackMenu : public Component {
 public:
  Ref<SceneObject> feedbackMenu;
  Ref<UIText> feedBackTitleText;
  Ref<SceneObject> coinEarnedPanel;
  Ref<UIText> coinEarnedCoinCountText;

  void OnCreated() override;
  void OpenCoinEarnedPanel(int coinCount);
  void CloseBtn();
  static void Describe(TypeBuilder<FeedbackMenu>& type);
};

}  // namespace zarq
