// The beauty customer's set-up, moments and lipstick, and the runner's hand-sign changer.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/Animator.h"
#include "minigames/HandPositionChanger.h"
#include "minigames/WomanBigController.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"

namespace zarq {
namespace {

// The customer and her animator come from the "Beauty" section, and each test calls Setup itself,
// so the state before it can be checked too. Moments are read back as animator parameters, and
// hand parts and lipstick by whether their objects are shown.
class BeautyCustomerTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("sections", "Beauty"));
    customer_ = Object("Customer").GetComponent<WomanBigController>();
    animator_ = Object("Customer").GetComponent<Animator>();
  }

  WomanBigController* customer_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(BeautyCustomerTest, TheHandStartsWithoutItsFirstRingAndSetupBaresIt) {
  EXPECT_FALSE(Shown("Customer/Ring0"));
  EXPECT_TRUE(Shown("Customer/Ring1"));
  customer_->Setup();
  EXPECT_TRUE(customer_->run);
  // Ring1 was shown a moment ago, so its absence here is the work of Setup; the bruise, nail
  // effect and bracelet below are left alone.
  for (const char* bare : {"Ring1", "BadRing0", "Long0", "Short0", "Purple0", "Lipstick"})
    EXPECT_FALSE(Shown(std::string("Customer/") + bare)) << bare;
  for (const char* kept : {"Bruise0", "NailFX0", "Bracelet0"})
    EXPECT_TRUE(Shown(std::string("Customer/") + kept)) << kept;
}

TEST_F(BeautyCustomerTest, TheMomentsDrawTheirKindsFromTheirRanges) {
  customer_->Setup();
  std::set<float> happy, upset, idle;
  // With 17 equally likely kinds, 400 draws miss a given one with a chance of (16/17)^400, about 3
  // in 100 billion, so the full count is a steady expectation. No world step runs between the
  // calls.
  for (int i = 0; i < 400; ++i) {
    customer_->Happy();
    happy.insert(animator_->GetFloat("HappyTypeId"));
    customer_->Upset();
    upset.insert(animator_->GetFloat("UpsetTypeId"));
    // No call here is for idling: seeing both values shows that Happy or Upset draws the idle kind
    // anew.
    idle.insert(animator_->GetFloat("IdleTypeId"));
  }
  EXPECT_EQ(happy.size(), 17u);
  EXPECT_EQ(*happy.rbegin(), 16.0f);
  EXPECT_EQ(upset, (std::set<float>{0.0f, 1.0f}));
  EXPECT_EQ(idle, (std::set<float>{0.0f, 1.0f}));
  EXPECT_TRUE(animator_->GetBool("Happy"));
  EXPECT_TRUE(animator_->GetBool("Upset"));
  customer_->EndIdleTrigger();
  EXPECT_TRUE(animator_->GetBool("EndIdle"));
}

TEST_F(BeautyCustomerTest, TheFirstLipstickHidesOneSecondAfterItWhateverCameLater) {
  customer_->Setup();
  customer_->PlayLipstickAnimation();
  EXPECT_TRUE(Shown("Customer/Lipstick"));
  // Either sparkle will do, as the test does not fix which one is played.
  EXPECT_TRUE(Shown("Customer/Sparkle0") || Shown("Customer/Sparkle1"));
  test::RunSeconds(*world_, 0.5);
  customer_->PlayLipstickAnimation();
  // This is 1.05 s after the first call but only 0.55 s after the second, so only the first call's
  // stop is due.
  test::RunSeconds(*world_, 0.55);
  EXPECT_FALSE(Shown("Customer/Lipstick")) << "the first stop routine hid it";
  // Shown again by hand, because otherwise the second stop, due at 1.5 s, would have nothing
  // visible to hide.
  Object("Customer/Lipstick").SetShown(true);
  test::RunSeconds(*world_, 0.5);
  EXPECT_FALSE(Shown("Customer/Lipstick")) << "and the second one a half second later";
}

// The runner in the scene already carries the changer and the animator. The controller is added
// here, linked to the director and then set up, before any test steps the world.
class HandPositionChangerTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("sections", "Beauty"));
    SceneObject& runner = Object("Runner");
    player_ = &runner.AddComponent<ZarqPlayerController>();
    manager_->_zarqPlayerController = Ref<ZarqPlayerController>(player_);
    player_->Setup();
    changer_ = runner.GetComponent<HandPositionChanger>();
    animator_ = runner.GetComponent<Animator>();
  }

  ZarqPlayerController* player_ = nullptr;
  HandPositionChanger* changer_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(HandPositionChangerTest, NoSignChangesBeforeTheFirstInputThenClosedAndOpenAlternate) {
  // Long enough for the first call to come; without player input it must leave the sign as it is.
  test::RunSeconds(*world_, 3.2);
  EXPECT_FALSE(changer_->isClosed);
  EXPECT_FALSE(animator_->GetBool("SignClose"));
  manager_->_playerInput = true;
  // The first call came by 3.2 s and the next follows within 5 s, so it falls by 8.2 s, the end of
  // this wait.
  test::RunSeconds(*world_, 5.0);
  EXPECT_TRUE(changer_->isClosed) << "the next call, 4 to 5 s after the first";
  EXPECT_TRUE(animator_->GetBool("SignClose"));
  const float sign = animator_->GetFloat("HandSignTypeId");
  EXPECT_TRUE(sign == 0.0f || sign == 1.0f || sign == 2.0f) << sign;
  test::RunSeconds(*world_, 5.0);
  EXPECT_FALSE(changer_->isClosed);
  EXPECT_TRUE(animator_->GetBool("SignOpen"));
  manager_->levelFinished = true;
  // Ten seconds cover more than one interval of 4 to 5 s, so the unchanged sign is not just a
  // matter of waiting too briefly.
  test::RunSeconds(*world_, 10.0);
  EXPECT_FALSE(changer_->isClosed) << "a finished level changes no sign";
}

}  // namespace
}  // namespace zarq
