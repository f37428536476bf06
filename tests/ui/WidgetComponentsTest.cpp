// The small widgets: the coin counter and its pop-up, the damage bar, the floating text, the
// health bar that faces the camera.
#include <gtest/gtest.h>

#include "engine/animation/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "tests/ui/UIFixture.h"
#include "ui/CoinUI.h"
#include "ui/DamageIndicator.h"
#include "ui/FeedbackMenu.h"
#include "ui/FloatingText.h"
#include "ui/HpBarPosition.h"

namespace zarq {
namespace {

// Counter builds the pair the two coin tests share: a live coin counter wired to a pop-up of its
// own, so CoinEarned has a menu to open.
class WidgetComponentsTest : public UIFixture {
 protected:
  CoinUI& Counter() {
    // The pop-up is staged and its references are filled in before GoLive, because FeedbackMenu
    // hides its menu in OnCreated and can hide only an object it already holds.
    SceneObject& popup = world_->CreateStagedObject("Popup");
    FeedbackMenu& feedback = popup.AddComponent<FeedbackMenu>();
    feedback.feedbackMenu = Ref<SceneObject>(&world_->CreateStagedObject("Menu", &popup));
    feedback.feedBackTitleText =
        Ref<UIText>(&world_->CreateStagedObject("Title", &popup).AddComponent<UIText>());
    feedback.coinEarnedPanel = Ref<SceneObject>(&world_->CreateStagedObject("Panel", &popup));
    feedback.coinEarnedCoinCountText =
        Ref<UIText>(&world_->CreateStagedObject("Amount", &popup).AddComponent<UIText>());
    world_->GoLive(popup);
    SceneObject& counter = world_->CreateObject("Coins");
    CoinUI& coins = counter.AddComponent<CoinUI>();
    coins.coinCountText = Ref<UIText>(&counter.AddComponent<UIText>());
    coins.coinAnimator = Ref<Animator>(&counter.AddComponent<Animator>());
    coins.feedbackMenu = Ref<FeedbackMenu>(&feedback);
    return coins;
  }
};

TEST_F(WidgetComponentsTest, SpendingNeedsEnoughCoins) {
  StartLevel();
  CoinUI& coins = Counter();
  // The balance of 100 cannot cover 150 and stays whole; 200 - 150 leaves 50 and sets the "Min"
  // trigger; a price of 0 is paid with no change and no trigger.
  struct Case {
    int balance;
    int price;
    bool paid;
    int left;
    bool spentTrigger;
  };
  for (const Case& c : {Case{100, 150, false, 100, false}, Case{200, 150, true, 50, true},
                        Case{100, 0, true, 100, false}}) {
    SCOPED_TRACE(c.price);
    Data().coinCount = c.balance;
    // No frame runs inside the loop, so a trigger set by the paid case would still read as set in
    // the free one.
    coins.coinAnimator->ResetTrigger("Min");
    EXPECT_EQ(coins.CheckWeHaveEnoughCoin(c.price), c.paid);
    EXPECT_EQ(Data().coinCount, c.left);
    EXPECT_EQ(coins.coinAnimator->GetBool("Min"), c.spentTrigger);
  }
  // Only the paid case refilled the text, at 200 - 150 = 50. The last case set the balance to 100
  // directly and a free purchase does not call FillUI, so the counter still reads 50.
  EXPECT_EQ(coins.coinCountText->text, "50");
}

TEST_F(WidgetComponentsTest, EarnedCoinsRaiseTheBalanceAndSaySo) {
  StartLevel();
  CoinUI& coins = Counter();
  Data().coinCount = 20;
  world_->Step(1.0 / 60.0);
  EXPECT_FALSE(coins.feedbackMenu->feedbackMenu->shown());
  // The counter shows the new total, 20 + 500 = 520, while the pop-up shows only the amount just
  // received, 500.
  coins.CoinEarned(500);
  EXPECT_EQ(Data().coinCount, 520);
  EXPECT_EQ(coins.coinCountText->text, "520");
  EXPECT_TRUE(coins.feedbackMenu->feedbackMenu->shown());
  EXPECT_EQ(coins.feedbackMenu->feedBackTitleText->text, "You have");
  EXPECT_EQ(coins.feedbackMenu->coinEarnedCoinCountText->text, "500");
  coins.feedbackMenu->CloseBtn();
  EXPECT_FALSE(coins.feedbackMenu->feedbackMenu->shown());
}

TEST_F(WidgetComponentsTest, AFloatingTextLastsAsLongAsItsAnimation) {
  StartLevel();
  auto controller = std::make_shared<AnimatorController>();
  controller->defaultState = "Float";
  AnimationState floating;
  floating.name = "Float";
  floating.length = 0.8f;
  controller->states.push_back(floating);
  // The animator and its controller are attached before the label goes live, so FloatingText
  // starts with the 0.8 second state in place.
  SceneObject& label = world_->CreateStagedObject("Damage");
  Animator& animator = label.AddComponent<Animator>();
  animator.controller = AssetRef<AnimatorController>(controller);
  label.AddComponent<FloatingText>().animator = Ref<Animator>(&animator);
  world_->GoLive(label);
  Ref<SceneObject> alive(&label);
  // Step rounds to whole frames: 45 frames end at 0.75 seconds, short of the 0.8 second clip, and
  // 6 more end at 0.85, past it. The Ref turns false once the label is gone.
  Step(0.75);
  EXPECT_TRUE(alive);
  Step(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(WidgetComponentsTest, TheDamageBarHidesAtStartAndFreezesItsNeedle) {
  StartLevel();
  SceneObject& bar = world_->CreateObject("Bar");
  DamageIndicator& indicator = bar.AddComponent<DamageIndicator>();
  indicator.backgroundBar = Ref<SceneObject>(&world_->CreateObject("Back", &bar));
  SceneObject& needle = world_->CreateObject("Needle", &bar);
  indicator.indicator = Ref<SceneObject>(&needle);
  indicator.indicatorAnimator = Ref<Animator>(&needle.AddComponent<Animator>());
  // This frame runs OnStart, which hides the bar. Activating it earlier would be undone here.
  world_->Step(1.0 / 60.0);
  EXPECT_FALSE(needle.shown());
  indicator.ActivateDamageIndicator();
  EXPECT_TRUE(needle.shown());
  indicator.StopPlaying();
  EXPECT_FALSE(indicator.indicatorAnimator->enabled());
  indicator.StartPlaying();
  EXPECT_TRUE(indicator.indicatorAnimator->enabled());
}

TEST_F(WidgetComponentsTest, AHealthBarWithoutOwnerOnlyFacesTheCamera) {
  StartLevel();
  SceneObject& camera = world_->CreateObject("Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  camera.transform().SetRotation(FromEuler(Vec3(20.0f, 30.0f, 0.0f)));
  SceneObject& bar = world_->CreateObject("HpBar");
  bar.transform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
  HpBarPosition& follow = bar.AddComponent<HpBarPosition>();
  follow.distY = 2.0f;
  world_->Step(1.0 / 60.0);
  EXPECT_EQ(bar.transform().position(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_NEAR(bar.transform().eulerAngles().y, 30.0f, 0.01f);
  // With an owner the bar takes the owner's position raised by distY, (5, 0 + 2, 0). Before that,
  // distY was already 2 and the bar stayed where it was put.
  SceneObject& owner = world_->CreateObject("Owner");
  owner.transform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
  follow.owner = Ref<SceneObject>(&owner);
  world_->Step(1.0 / 60.0);
  EXPECT_EQ(bar.transform().position(), Vec3(5.0f, 2.0f, 0.0f));
}

}  // namespace
}  // namespace zarq
