// Hits, dismemberment and death: head hits grow the head and count half again, a lethal hit
// tears off the head whatever it struck, pieces come off once, bosses take a blow as a small
// head hit, bursts take turns, and a group's stage events wait for every zombie of it.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/PuppetBehaviour.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/RigidBody.h"
#include "level/GameManager.h"
#include "tests/support/Maths.h"
#include "tests/support/Records.h"
#include "tests/support/ZombieScene.h"
#include "zombies/ZombieDamageController.h"

namespace zarq {
namespace {

// The helpers all look at the walker; the boss is reached through Zombie("Boss"). ZombieScene
// builds the stage with both of them alive.
class ZombieDamageTest : public test::ZombieScene {
 protected:
  // A torn-off piece is a separate object under the walker's Loose node, hidden until its body
  // part comes off, so being shown is what counts as torn.
  bool Loose(const std::string& piece) const { return Part("Walker", "Loose/" + piece).shown(); }
  ZombieDamageController& Damage() const { return *Zombie("Walker")._damageController; }
  RagdollPuppet& Puppet() const { return *Damage().ragdollPuppet; }
};

TEST_F(ZombieDamageTest, AHeadHitGrowsTheHeadAndASecondKills) {
  ZombieController& walker = Zombie("Walker");
  // A head hit counts half again, 40 * 1.5 = 60, so the first takes the walker from 100 to 40 and
  // the second to -20.
  walker.GetHitNew(40.0f, TargetBodyPart::Head);
  EXPECT_FLOAT_EQ(walker._health, 40.0f);
  test::ExpectNear(walker._headPart->transform().localScale, Vec3(1.2f));
  EXPECT_NE(walker._zombieState, ZombieState::Death);
  // A hit survived drops the first piece of each armour group.
  const SceneObject& helmet = *walker.headArmorsSkinned[0];
  EXPECT_FALSE(helmet.shown());
  EXPECT_EQ(helmet.parent(), nullptr);  // it falls free
  EXPECT_TRUE(walker.headArmorsMesh[0]->shown());
  EXPECT_FALSE(Loose("Head"));
  walker.GetHitNew(40.0f, TargetBodyPart::Head);
  EXPECT_EQ(walker._zombieState, ZombieState::Death);
  EXPECT_TRUE(Loose("Head"));
  // Death hands the body from the animator to the puppet, so the animator must be off while the
  // puppet is in its Dead state, and the chosen hit skin is on show.
  EXPECT_FALSE(walker._animator->enabled());
  EXPECT_EQ(Puppet().state, PuppetState::Dead);
  EXPECT_TRUE(walker._zombiHitSkins[static_cast<std::size_t>(walker.hitSkinId)]->shown());
  walker.GetHitNew(40.0f, TargetBodyPart::Head);  // the dead take no more
  EXPECT_FLOAT_EQ(walker._health, -20.0f);
}

TEST_F(ZombieDamageTest, ALethalArmHitTearsOffTheHeadAndNotTheArm) {
  // 500 exceeds the walker's health on an arm hit too, so the kill does not depend on the head's
  // extra damage. The arm that was struck stays on.
  Zombie("Walker").GetHitNew(500.0f, TargetBodyPart::LLowArm);
  EXPECT_TRUE(Loose("Head"));
  EXPECT_FALSE(Loose("LeftLowArm"));
  EXPECT_FALSE(Loose("LeftUpArm"));
  // The head muscle shrank away; its loose piece took its place.
  const Muscle& head = *Puppet().muscle(14);
  // The animated target and the physics body of the same muscle shrink to different scales, 0.01
  // and 0.5, so each is checked separately.
  test::ExpectNear(head.target->transform().localScale, Vec3(0.01f));
  test::ExpectNear(head.rigidbody->transform().localScale, Vec3(0.5f));
}

TEST_F(ZombieDamageTest, AnArmTearsOffOnce) {
  // Calling the damage controller directly tests the tearing apart from GetHitNew. A hit on the
  // upper arm takes the lower arm with it and leaves the other side alone.
  Damage().DamageNew(1.0f, false, TargetBodyPart::LUpArm);
  EXPECT_TRUE(Loose("LeftLowArm"));
  EXPECT_TRUE(Loose("LeftUpArm"));
  EXPECT_FALSE(Loose("RightLowArm"));
  SceneObject& upper = Part("Walker", "Loose/LeftUpArm");
  test::ExpectNear(upper.transform().position(),
                   Part("Walker", "Body/Bones/LeftUpArm").transform().position());
  // Moving the loose piece away makes a second tear visible: tearing again would bring it back to
  // the arm bone.
  upper.transform().SetPosition({9.0f, 9.0f, 9.0f});
  Damage().DamageNew(1.0f, false, TargetBodyPart::LUpArm);
  test::ExpectNear(upper.transform().position(), {9.0f, 9.0f, 9.0f});
}

TEST_F(ZombieDamageTest, AThrowUnpinsTheBodyAndTearsOffOnlyWhatItMay) {
  struct Case {
    const char* name;
    TargetBodyPart part;
    bool dontBreak;
    bool thrown;
  };
  // A throw happens with no part named, or with a head that may not break. A whole arm or a foot
  // neither throws the body nor tears a piece off.
  const Case cases[] = {
      {"no part", TargetBodyPart::none, false, true},
      {"a head kept on", TargetBodyPart::Head, true, true},
      {"a whole arm", TargetBodyPart::LArm, false, false},
      {"a foot", TargetBodyPart::RFoot, false, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh scene, since a body unpinned by one throw would make the next case
    // look thrown as well.
    SetUp();
    Damage().DamageNew(1.0f, c.dontBreak, c.part);
    test::RunFrames(*world_, 2);
    // The puppet mode, the behaviour state, the hips and the blood must agree: all change in a
    // throw, and none do otherwise.
    EXPECT_EQ(Puppet().mode == PuppetMode::Active, c.thrown) << c.name;
    EXPECT_EQ(Damage().ragdollBehaviour->state == PuppetBehaviourState::Unpinned, c.thrown)
        << c.name;
    const RigidBody& hips = *Puppet().muscle(0)->rigidbody;
    EXPECT_EQ(hips.isKinematic, !c.thrown) << c.name;
    EXPECT_EQ(hips.velocity.y > 1.0f, c.thrown) << c.name;  // thrown up
    for (const char* piece : {"Head", "LeftLowArm", "LeftUpArm", "RightLowArm", "RightUpArm"})
      EXPECT_FALSE(Loose(piece)) << c.name << ": " << piece;
    EXPECT_EQ(Shown("Effects/Blood"), c.thrown) << c.name;
  }
}

TEST_F(ZombieDamageTest, ABlowKillsABossByAHeadHitAndBurstsAnyOther) {
  ZombieController& boss = Zombie("Boss");
  // The blow lands on the boss as a head hit of 1, which counts as 1.5, so a health of 1 ends at
  // -0.5. With more health the boss would survive it.
  boss._health = 1.0f;
  boss.Blow(true);
  EXPECT_EQ(boss._zombieState, ZombieState::Death);
  EXPECT_FLOAT_EQ(boss._health, -0.5f);
  EXPECT_EQ(boss._targetSeeRange, 100.0f);
  EXPECT_EQ(manager_->activeZombies, 2);  // a killing hit is not the death procedure

  ZombieController& walker = Zombie("Walker");
  // A burst runs the whole death procedure: the skins go, the first burst effect shows, the zombie
  // leaves the manager's count and list, and its controller and agent are switched off.
  walker.Blow(true);
  EXPECT_EQ(walker._zombieState, ZombieState::Death);
  for (const auto& skin : walker._zombiSkins) EXPECT_FALSE(skin->shown());
  EXPECT_TRUE(manager_->_zombieBlowFXs[0]->shownInHierarchy());
  EXPECT_EQ(manager_->activeZombies, 1);
  EXPECT_EQ(manager_->_allZombies.size(), 1u);
  EXPECT_EQ(test::PlaysOf(*world_, "Clips/ZombieDeath"), 1);
  EXPECT_FALSE(walker.enabled());
  EXPECT_FALSE(walker._agent->enabled());
  // The body outlives the burst by about three seconds: still shown at 2.9, hidden by 3.1.
  test::RunSeconds(*world_, 2.9);
  EXPECT_TRUE(Object("LvX/Stage1/Content/Walker").shown());
  test::RunSeconds(*world_, 0.2);
  EXPECT_FALSE(Object("LvX/Stage1/Content/Walker").shown());
}

TEST_F(ZombieDamageTest, TheFourthBurstOfThreeReusesTheFirst) {
  // With three effects the bursts use 0, 1, 2 and 0 again, which leaves the index at 1 for the
  // next. The sound plays for each burst, reused effect or not.
  for (int i = 0; i < 4; ++i) Damage().BlowFX();
  EXPECT_EQ(manager_->_zombieBlowFxIndex, 1);
  SceneObject& first = *manager_->_zombieBlowFXs[0];
  test::ExpectNear(first.transform().position(),
                   Zombie("Walker").transform().position() + Vec3(0.0f, 1.5f, 0.0f));
  // It went with the stage's objects.
  EXPECT_EQ(first.parent(), &Object("LvX/Stage1/Content"));
  EXPECT_EQ(test::PlaysOf(*world_, "Clips/ZombieDown"), 4);
}

TEST_F(ZombieDamageTest, AGroupFiresOnceAllAreDeadAndAGroupMissingOneNever) {
  Zombie("Walker").GetHitNew(500.0f, TargetBodyPart::Body);
  // One death is not enough: Banner and Group stay shown until the boss is dead too. The frames
  // after each death give the group time to notice it.
  test::RunFrames(*world_, 2);
  EXPECT_TRUE(Shown("LvX/Stage1/Content/Banner"));
  EXPECT_TRUE(Shown("LvX/Stage1/Content/Group"));
  Zombie("Boss").DieWithPainter();
  test::RunFrames(*world_, 2);
  EXPECT_FALSE(Shown("LvX/Stage1/Content/Banner"));
  EXPECT_FALSE(Shown("LvX/Stage1/Content/Group"));
  // The long wait shows that the group with a missing member does not fire late either.
  test::RunSeconds(*world_, 5.0);
  EXPECT_TRUE(Shown("LvX/Stage1/Content/BrokenGroup"));
}

TEST_F(ZombieDamageTest, ThePainterKillsWithTheBodyPinnedAndTheVacuumLetsItGo) {
  ZombieController& walker = Zombie("Walker");
  walker.DieWithPainter();
  EXPECT_EQ(walker._zombieState, ZombieState::Death);
  EXPECT_EQ(Puppet().mode, PuppetMode::Kinematic);
  EXPECT_EQ(Puppet().state, PuppetState::Dead);
  EXPECT_EQ(Puppet().killDuration, 1.0f);
  walker.DieWithVacuum();  // again on the dead: the body goes limp, the death is not counted
  EXPECT_EQ(Puppet().mode, PuppetMode::Active);
  // The painter's kill took the count from 2 to 1, and it stays there because the walker was
  // already dead.
  EXPECT_EQ(manager_->activeZombies, 1);
}

TEST_F(ZombieDamageTest, AWeaponHitsTheZombieItTouches) {
  SceneObject& bat = Object("LvX/Stage1/Content/Bat");
  // Raised by 1, the bat overlaps the walker's body. Over three frames it may strike once only:
  // 100 - 40 * 1.5 = 40, where a second strike would leave -20.
  bat.transform().SetPosition(Zombie("Walker").transform().position() + Vec3(0.0f, 1.0f, 0.0f));
  test::RunFrames(*world_, 3);
  EXPECT_FLOAT_EQ(Zombie("Walker")._health, 40.0f);  // one touch, 40 on the head
}

}  // namespace
}  // namespace zarq
