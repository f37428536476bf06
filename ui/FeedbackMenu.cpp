/*
 * Fills and opens a pop-up with the number of coins received, and closes it with a sound. The menu
 * object is separate from this component's references to its texts and panel, and each reference
 * may be unset.
 */
#include "ui/FeedbackMenu.h"

#include "audio/MakeNoiseZarq.h"
#include "engine/core/World.h"

namespace zarq {

void FeedbackMenu::Describe(TypeBuilder<FeedbackMenu>& type) {
  type.Field("feedbackMenu", &FeedbackMenu::feedbackMenu)
      .Field("feedBackTitleText", &FeedbackMenu::feedBackTitleText)
      .Field("coinEarnedPanel", &FeedbackMenu::coinEarnedPanel)
      .Field("coinEarnedCoinCountText", &FeedbackMenu::coinEarnedCoinCountText)
      .Operation("OpenCoinEarnedPanel", &FeedbackMenu::OpenCoinEarnedPanel)
      .Operation("CloseBtn", &FeedbackMenu::CloseBtn);
}
ZARQ_REGISTER(FeedbackMenu);

void FeedbackMenu::OnCreated() {
  // The pop-up starts hidden, whatever its state in the scene.
  if (feedbackMenu) feedbackMenu->SetShown(false);
}

void FeedbackMenu::OpenCoinEarnedPanel(int coinCount) {
  if (feedBackTitleText) feedBackTitleText->text = "You have";
  // The received-coins panel is the pop-up's only one.
  if (coinEarnedPanel) coinEarnedPanel->SetShown(true);
  if (coinEarnedCoinCountText) coinEarnedCoinCountText->text = std::to_string(coinCount);
  // Shown last, once the title and amount are in place.
  if (feedbackMenu) feedbackMenu->SetShown(true);
}

void FeedbackMenu::CloseBtn() {
  // The sound is optional: without a noise player the menu still closes.
  if (MakeNoiseZarq* noise = world().FindFirst<MakeNoiseZarq>()) noise->PlaySFX(45);
  if (feedbackMenu) feedbackMenu->SetShown(false);
}

}  // namespace zarq
