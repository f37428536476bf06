// The multiplier run: the saucers line up, fly inside their box, bank and level out, and drop
// out one by one at the targets until the level completes; the targets lose hit points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/CameraShake.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Text3D.h"
#include "engine/ui/UIText.h"
#include "level/BreakableOnTheWayController.h"
#include "level/SmoothUFOFollower.h"
#include "level/X1X2GameController.h"
#include "tests/support/Bodies.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "tests/support/Maths.h"
#include "tests/support/Records.h"

namespace zarq {
namespace {

// Each test starts the director on the "Multiplier" section, steers through the Input service or
// calls a target's Hit directly, steps the world, and reads the result from saucer positions, the
// message text, recorded haptics and sounds. Saucers are numbered from the back, so Saucer 2 flies
// in front and drops out first. SetUp must find the run controller: its fatal assertion keeps a
// test body from using a null run_.
class MultiplierRunTest : public test::DirectorScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("sections", "Multiplier"));
    run_ = world_->FindFirst<X1X2GameController>();
    ASSERT_NE(run_, nullptr);
  }

  SceneObject& Saucer(int k) const { return Object("Run/Saucers/Saucer" + std::to_string(k)); }
  Vec3 At(int k) const { return Saucer(k).transform().position(); }
  // The result keeps its sign: a lean to the right is negative, which the banking test relies on.
  float Roll(int k) const { return test::AngleGap(Saucer(k).transform().eulerAngles().z, 0.0f); }
  // A test that wants the stick released has to set the axis back to 0 itself.
  void Stick(float h) { world_->service<Input>().SetAxis("Horizontal", h); }

  // A target across the corridor at `z`, with `health` hit points on its text.
  BreakableOnTheWayController& Target(float z, int health = 1) {
    SceneObject& target = world_->CreateObject("Target");
    target.tag = "Breakable";
    target.layer = Layers::IndexOf("Breakable");
    target.transform().SetPosition({0.0f, 0.0f, z});
    // Centred on x = 0 and 18 wide, it reaches from -9 to 9, past the x = 8 where the saucers
    // stop, so steering cannot carry them around it.
    target.AddComponent<BoxCollider>().size = {18.0f, 10.0f, 1.0f};
    target.AddComponent<Text3D>();
    auto& breakable = target.AddComponent<BreakableOnTheWayController>();
    // Health and label are both set before the step below; after that step the label shows the
    // health, "3" for a target of three points.
    breakable._health = health;
    breakable.label3D = Ref<Text3D>(target.GetComponent<Text3D>());
    world_->Step(test::kFrame);
    return breakable;
  }

  // The text is empty until the first hit, so a test can wait on it to find the frame of a hit.
  std::string Message() const { return Object("Interface/Message").GetComponent<UIText>()->text; }
  // Completion is read from the medium haptic impacts recorded so far, so 0 means the level has
  // not completed yet.
  int completions() const { return test::HapticsOf(*world_, HapticType::MediumImpact); }

  X1X2GameController* run_ = nullptr;
};

TEST_F(MultiplierRunTest, TheSaucersLineUpAndAFullRightStickStopsInsideTheBox) {
  // Saucers stand 12 units apart along z: 80, 92 and 104.
  test::ExpectNear(At(0), {0.0f, 0.0f, 80.0f});
  test::ExpectNear(At(1), {0.0f, 0.0f, 92.0f});
  test::ExpectNear(At(2), {0.0f, 0.0f, 104.0f});
  Stick(1.0f);
  test::RunFrames(*world_, 30);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(At(k).x, 8.0f) << "the step to x = 9 is refused, saucer " << k;
    // The bound is each saucer's own start plus 20, for example 80 + 24 + 20 = 124 for saucer 2,
    // so being stopped sideways must not stop the flight.
    EXPECT_GT(At(k).z, 80.0f + 12.0f * static_cast<float>(k) + 20.0f) << "it still advances";
  }
  EXPECT_TRUE(manager_->_playerInput);
}

TEST_F(MultiplierRunTest, ResistingTheStickForOverSixTenthsOfASecondLevelsTheSaucers) {
  Stick(1.0f);
  test::RunFrames(*world_, 3);
  Stick(0.0f);
  // At 0.4 s after the release the 0.6 s limit has not passed, so the bank must still be there;
  // the further 1.6 s go well beyond it and leave time to level out.
  test::RunSeconds(*world_, 0.4);
  const float banked = Roll(0);
  EXPECT_LT(banked, -5.0f) << "leaning right, toward -5 degrees a unit of x";
  test::RunSeconds(*world_, 1.6);
  EXPECT_NEAR(Roll(0), 0.0f, 0.5f);
  EXPECT_GT(run_->timer, 0.6f);
}

TEST_F(MultiplierRunTest, EachHitShowsTheNextLabelAndTheLastSaucerGoneCompletesTheLevel) {
  SmoothUFOFollower& follower = *Object("Run/Holder").GetComponent<SmoothUFOFollower>();
  // Two hit points against three saucers: the first two hits break the target, and the third
  // saucer must still drop out and show X3.
  BreakableOnTheWayController& target = Target(140.0f, 2);
  // The front saucer reaches the target first, then the one behind it, 12 units later.
  while (Message().empty()) world_->Step(test::kFrame);
  EXPECT_EQ(Message(), "X1");
  EXPECT_EQ(target._health, 1) << "a saucer's touch takes one hit point";
  // The list and the follower are checked a moment after the hit, not in its frame: by then the
  // front saucer has left UFOS and the follower has moved on to the one behind.
  test::RunSeconds(*world_, 0.15);
  EXPECT_EQ(run_->UFOS.size(), 2u);
  EXPECT_EQ(follower.target.get(), &Saucer(1));
  EXPECT_FALSE(test::Kinematic(Saucer(2)));
  // Taken while saucer 2 is already non-kinematic, so the later comparison measures its fall
  // alone.
  const float fallingFrom = At(2).y;
  while (Message() == "X1") world_->Step(test::kFrame);
  EXPECT_EQ(Message(), "X2");
  EXPECT_EQ(target._state, BreakableState::Dead);
  EXPECT_LT(At(2).y, fallingFrom) << "a dropped saucer falls";
  test::RunSeconds(*world_, 0.15);
  EXPECT_EQ(follower.target.get(), &Saucer(0));
  while (Message() == "X2") world_->Step(test::kFrame);
  EXPECT_EQ(Message(), "X3");
  // Together with the 0.1 s below, this places the completion between 0.25 and 0.35 s after X3
  // appears.
  test::RunSeconds(*world_, 0.25);
  EXPECT_TRUE(run_->UFOS.empty());
  EXPECT_EQ(completions(), 0) << "0.2 s after the last saucer dropped out";
  test::RunSeconds(*world_, 0.1);
  EXPECT_EQ(completions(), 1);
}

TEST_F(MultiplierRunTest, TheFollowerKeepsBehindItsSaucerAndEasesToItsHeight) {
  test::RunFrames(*world_, 60);
  const Vec3 holder = Object("Run/Holder").transform().position();
  // The distance along z is exact in every frame, while the height is eased: after 60 frames it
  // has left 0 but not yet reached 7.
  EXPECT_FLOAT_EQ(holder.z, At(2).z - 40.0f);
  EXPECT_GT(holder.y, 0.0f);
  EXPECT_LT(holder.y, 7.0f);
}

TEST_F(MultiplierRunTest, AHitOfAllItsPointsWithACoinPlaysBothSoundsAndShakes) {
  // The run is switched off so that the hits counted here come from the direct calls and the
  // runner's touch.
  run_->run = false;
  BreakableOnTheWayController& target = Target(500.0f, 3);
  EXPECT_EQ(target.label3D->text, "3");
  target.hasCoin = true;
  target.Hit(3);
  EXPECT_EQ(test::PlaysOf(*world_, "Clips/Coin"), 1);
  EXPECT_EQ(test::PlaysOf(*world_, "Clips/Break"), 1);
  // At zero points the label is emptied; it does not show "0".
  EXPECT_EQ(target.label3D->text, "");
  EXPECT_TRUE(manager_->_cameraShaker->isShaking());
  target.Hit(1);
  EXPECT_EQ(test::PlaysOf(*world_, "Clips/Break"), 1) << "a broken target takes no more hits";

  BreakableOnTheWayController& plain = Target(600.0f, 3);
  plain.hasCoin = true;
  plain.Hit(1);
  EXPECT_EQ(plain.label3D->text, "2");
  // Play counts add up over the whole world, so the 1 is still the first target's coin.
  EXPECT_EQ(test::PlaysOf(*world_, "Clips/Coin"), 1) << "only a hit of all its points";

  SceneObject& runner = world_->CreateObject("Runner");
  runner.tag = "Player";
  runner.transform().SetPosition({0.0f, 0.0f, 300.0f});
  runner.AddComponent<BoxCollider>().isTrigger = true;
  // The runner is stepped once at z = 300, clear of both targets, so that the move onto the plain
  // one counts as an entry.
  world_->Step(test::kFrame);
  runner.transform().SetPosition(plain.transform().position());
  test::RunFrames(*world_, 2);  // at least one physics step
  EXPECT_EQ(plain._health, 1) << "the runner's touch takes one hit point too";
}

}  // namespace
}  // namespace zarq
