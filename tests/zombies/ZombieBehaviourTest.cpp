// Zombies see the running player in the ground plane, chase over the walkable area, and a
// zombie that attacks stops the player and eats it: the level fails once.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "level/GameManager.h"
#include "tests/support/LogText.h"
#include "tests/support/ZombieScene.h"

namespace zarq {
namespace {

using ZombieBehaviourTest = test::ZombieScene;

TEST_F(ZombieBehaviourTest, TheStageSetUpPlacesItsZombiesAndHidesTheOneHiddenAtStart) {
  EXPECT_EQ(manager_->activeZombies, 2);
  EXPECT_EQ(manager_->_allZombies.size(), 2u);
  EXPECT_FALSE(Object("LvX/Stage1/Content/Sneaker").shown());
  EXPECT_EQ(Object("LvX/Stage1/Content/Boss").transform().localScale, Vec3(1.6f));
  const ZombieController& walker = Zombie("Walker");
  EXPECT_EQ(walker._zombieState, ZombieState::idle);
  EXPECT_EQ(walker._collider->center, Vec3(0.0f, 1.0f, 0.0f));
  // Three normal skins, one of them shown; the hit and boss skins hidden.
  int shown = 0;
  for (const auto& skin : walker._zombiSkins) shown += skin->shown() ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(walker._zombiSkins[static_cast<std::size_t>(walker.skinId)]->shown());
  for (const auto& skin : walker._zombiHitSkins) EXPECT_FALSE(skin->shown());
}

TEST_F(ZombieBehaviourTest, SightIsMeasuredInTheGroundPlaneAndWaitsForTheFirstInput) {
  struct Case {
    const char* name;
    Vec3 runner;
    bool input;
    ZombieState expected;
  };
  // The walker stands at (0, 0, 10) and sees 5 units.
  const Case cases[] = {
      {"5 away on the ground and 10 below", {0.0f, 10.0f, 5.0f}, true, ZombieState::Following},
      {"just out of sight", {0.0f, 0.0f, 4.9f}, true, ZombieState::idle},
      {"close, before the first input", {0.0f, 0.0f, 9.0f}, false, ZombieState::idle},
  };
  for (const Case& c : cases) {
    SetUp();
    RunnerAt(c.runner);
    if (c.input) FirstInput();
    test::RunFrames(*world_, 2);
    EXPECT_EQ(Zombie("Walker")._zombieState, c.expected) << c.name;
  }
}

TEST_F(ZombieBehaviourTest, AFollowingZombieChasesOverTheGroundReplanningFourTimesASecond) {
  RunnerAt({0.0f, 0.0f, 5.5f});
  FirstInput();
  test::RunFrames(*world_, 1);
  ZombieController& walker = Zombie("Walker");
  ASSERT_EQ(walker._zombieState, ZombieState::Following);
  EXPECT_TRUE(walker.IsCallPending("CalculatePathToPlayerFollow"));
  // The runner moves off to the side; the zombie's path follows it.
  RunnerAt({6.0f, 0.0f, 6.0f});
  test::RunSeconds(*world_, 0.3);
  const Vec3 goal = walker._agent->path.corners.back();
  EXPECT_NEAR(goal.x, 6.0f, 1e-3f);
  test::RunSeconds(*world_, 0.7);
  const Vec3 at = walker.transform().position();
  EXPECT_GT(at.x, 1.0f);  // it walked toward the runner
  EXPECT_LT(at.z, 10.0f);
  walker.CancelGroke();
  EXPECT_FALSE(walker.IsCallPending("CalculatePathToPlayerFollow"));
}

TEST_F(ZombieBehaviourTest, ARunAwayZombieChasesButNeverAttacks) {
  ZombieController& walker = Zombie("Walker");
  walker.UpdateZombieMechanismBehaviour(ZombieMechanismBehaviour::RunAway);
  RunnerAt({0.0f, 0.0f, 9.0f});
  FirstInput();
  test::RunSeconds(*world_, 2.0);
  EXPECT_EQ(walker._zombieState, ZombieState::Following);
  EXPECT_FALSE(player_->stopCharacter);
  EXPECT_EQ(LevelFailures(), 0);
}

TEST_F(ZombieBehaviourTest, AReachedPlayerIsStoppedEatenAndTheLevelFailsOnce) {
  ZombieController& walker = Zombie("Walker");
  walker._agent->SetEnabled(false);  // it stands where it is
  RunnerAt({0.0f, 0.0f, 6.0f});
  FirstInput();
  test::RunFrames(*world_, 1);
  ASSERT_EQ(walker._zombieState, ZombieState::Following);
  test::RunSeconds(*world_, 0.5);  // past the blend into the chase
  RunnerAt({0.5f, 0.0f, 9.0f});
  test::RunFrames(*world_, 1);
  EXPECT_EQ(walker._zombieState, ZombieState::Hit);
  EXPECT_TRUE(player_->stopCharacter);
  EXPECT_EQ(player_->_ANIMATOR->state, "Idle");
  // The attack's events: the hit smashes the player, then the zombie eats, crouched.
  test::RunSeconds(*world_, 0.5);
  EXPECT_TRUE(player_->gameEnded);
  test::RunSeconds(*world_, 0.2);
  EXPECT_EQ(walker._zombieState, ZombieState::Attack);
  EXPECT_EQ(walker._collider->center, Vec3(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(walker._collider->height, 1.0f);
  test::RunSeconds(*world_, 2.0);
  EXPECT_EQ(LevelFailures(), 1);
  EXPECT_EQ(walker._animator->GetFloat("Speed"), 1.5f);
}

TEST_F(ZombieBehaviourTest, InATransitionTheAttackWaitsButThePlayerIsStopped) {
  ZombieController& walker = Zombie("Walker");
  walker._agent->SetEnabled(false);
  RunnerAt({0.0f, 0.0f, 9.0f});
  FirstInput();
  test::RunFrames(*world_, 2);  // in reach as the chase starts blending in
  ASSERT_TRUE(walker._animator->IsInTransition(0));
  EXPECT_EQ(walker._zombieState, ZombieState::Hit);
  EXPECT_TRUE(player_->stopCharacter);
  EXPECT_FALSE(walker._animator->GetBool("Attack"));
}

TEST_F(ZombieBehaviourTest, TheAnimationsOperationsAndTheWall) {
  ZombieController& walker = Zombie("Walker");
  walker.SetWalkAnimations("ZombieWalk");
  EXPECT_EQ(walker._zombieState, ZombieState::Following);
  walker.CancelGroke();
  test::RunFrames(*world_, 1);
  EXPECT_EQ(walker._zombieState, ZombieState::Wander);
  EXPECT_EQ(walker._animator->clip,
            "Animations/Walk1");  // the walk clip took the named one's place
  walker.StandingState();
  EXPECT_EQ(walker._zombieState, ZombieState::Standing);
  walker.SetIdleAnimations("ZombieIdle");
  EXPECT_EQ(walker._zombieState, ZombieState::idle);
  // Walked into the wall, it breaks through.
  walker.transform().SetPosition({0.0f, 0.0f, 6.0f});
  test::RunFrames(*world_, 2);
  EXPECT_FALSE(Shown("LvX/Stage1/Content/Wall"));
  EXPECT_NE(test::LogText(world_->log()).find("WallCollider"), std::string::npos);
  // A dead zombie takes no more orders.
  walker.DieWithVacuum();
  walker.SetWalkAnimations("ZombieWalk");
  walker.SetIdleAnimations("ZombieIdle");
  EXPECT_EQ(walker._zombieState, ZombieState::Death);
}

TEST_F(ZombieBehaviourTest, OneNormalSkinIsAlwaysTheFirst) {
  ZombieController& walker = Zombie("Walker");
  walker._zombiSkins.resize(1);
  for (int i = 0; i < 10; ++i) {
    walker.SetZombieSkin();
    EXPECT_EQ(walker.skinId, 0);
    EXPECT_GE(walker.hitSkinId, 0);
    EXPECT_LT(walker.hitSkinId, 2);
  }
}

}  // namespace
}  // namespace zarq
