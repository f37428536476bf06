// Ray casts and the shapes behind them and behind overlaps: rotated, scaled and parented
// boxes, spheres and capsules placed by their transforms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Maths.h"

namespace {

using zarq::BoxCollider;
using zarq::CapsuleCollider;
using zarq::CapsuleDirection;
using zarq::Collider;
using zarq::Layers;
using zarq::Physics;
using zarq::RaycastHit;
using zarq::SceneObject;
using zarq::SphereCollider;
using zarq::Vec3;
using zarq::World;
using zarq::test::ExpectNear;

// Gives each test a fresh world with the physics service in it. Ray casts can be asked straight
// away, while trigger pairs are counted only after a World::Step.
class PhysicsQueryTest : public ::testing::Test {
 protected:
  PhysicsQueryTest() : physics(world.AddService<Physics>()) {}

  // Makes an object with one collider of default size. The position is local, so with a parent it
  // is measured in the parent's axes; without one it is the world position.
  template <class Shape>
  Shape& Place(const char* name, Vec3 at, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.transform().localPosition = at;
    return object.AddComponent<Shape>();
  }
  // Turns a hit into the object's name, so that a failed comparison prints which collider was hit.
  // "nothing" means a miss, so no object should be given that name.
  std::string HitName(const std::optional<RaycastHit>& hit) const {
    return hit ? hit->collider->object().name : "nothing";
  }

  // Must be declared before physics: members are initialised in declaration order, and the
  // reference is taken from this world.
  World world;
  Physics& physics;
};

// Along +z from the origin: a sphere off to the side, boxes at 5 and 10, a capsule at 8.
TEST_F(PhysicsQueryTest, RaycastReturnsTheNearestHitWithPointNormalAndDistance) {
  // Nearest of all by z, but with the default radius of 0.5 it spans x from 1.5 to 2.5 and the ray
  // passes it by.
  Place<SphereCollider>("Aside", Vec3(2.0f, 0.0f, 3.0f));
  // Created before Near, so that a search that stopped at the first collider to join would give
  // the wrong answer.
  Place<BoxCollider>("Far", Vec3(0.0f, 0.0f, 10.0f));
  Place<CapsuleCollider>("Capsule", Vec3(0.0f, 0.0f, 8.0f));
  Place<BoxCollider>("Near", Vec3(0.0f, 0.0f, 5.0f));
  const auto hit = physics.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f));  // any length of direction
  ASSERT_TRUE(hit);
  EXPECT_EQ(HitName(hit), "Near");
  // Box centre at 5 less half its size. The distance is in world units although the direction has
  // length 2; counted in direction lengths it would be 2.25.
  EXPECT_FLOAT_EQ(hit->distance, 4.5f);
  ExpectNear(hit->point, Vec3(0.0f, 0.0f, 4.5f));
  ExpectNear(hit->normal, Vec3(0.0f, 0.0f, -1.0f));
}

TEST_F(PhysicsQueryTest, RaycastSkipsWhatItIsToldTo) {
  ASSERT_TRUE(Layers::Define(20, "QueryNear"));
  BoxCollider& near = Place<BoxCollider>("Near", Vec3(0.0f, 0.0f, 2.0f));
  near.object().layer = Layers::IndexOf("QueryNear");
  BoxCollider& trigger = Place<BoxCollider>("Trigger", Vec3(0.0f, 0.0f, 4.0f));
  // Triggers are hit unless the last argument of Raycast is false.
  trigger.isTrigger = true;
  Place<BoxCollider>("Ignored", Vec3(0.0f, 0.0f, 6.0f)).object().layer = Layers::kIgnoreRaycast;
  // Lies between Ignored and Last, so a hidden object that still took part would be returned in
  // place of Last below.
  Place<BoxCollider>("Hidden", Vec3(0.0f, 0.0f, 7.0f)).object().SetShown(false);
  Place<BoxCollider>("Last", Vec3(0.0f, 0.0f, 8.0f));
  Place<BoxCollider>("Twin", Vec3(0.0f, 0.0f, 8.0f));  // as near as Last, but joined later
  const Vec3 origin(0.0f), ahead(0.0f, 0.0f, 1.0f);
  // Every bit but that of QueryNear. Passed alone it replaces the default mask, and so lets the
  // Ignore Raycast layer back in.
  const std::uint32_t notNear = ~Layers::Mask({"QueryNear"});

  EXPECT_EQ(HitName(physics.Raycast(origin, ahead)), "Near");
  EXPECT_EQ(HitName(physics.Raycast(origin, ahead, 100.0f, notNear)), "Trigger");
  // Each exclusion removes one collider in turn: Near by its layer, Trigger by the flag, Ignored
  // by the default mask, Hidden by not being shown. Last and Twin are then equal at 7.5, and the
  // one that joined first wins.
  EXPECT_EQ(
      HitName(physics.Raycast(origin, ahead, 100.0f, notNear & zarq::kDefaultRaycastLayers, false)),
      "Last");
  // The same cast without the default mask now stops at Ignored, which starts at 5.5.
  EXPECT_EQ(HitName(physics.Raycast(origin, ahead, 100.0f, notNear, false)), "Ignored");
  EXPECT_EQ(HitName(physics.Raycast(origin, ahead, 1.4f)), "nothing");  // Near starts at 1.5
  // The maximum distance is inclusive: Near's face is at exactly 2 - 0.5 = 1.5.
  EXPECT_EQ(HitName(physics.Raycast(origin, ahead, 1.5f)), "Near");
  EXPECT_EQ(HitName(physics.Raycast(origin, -ahead)), "nothing");
  // A zero direction cannot be normalised and must count as a miss, not yield a hit made of NaNs.
  EXPECT_EQ(HitName(physics.Raycast(origin, Vec3(0.0f))), "nothing");
  // Takes effect on the very next cast, with no step between.
  near.SetEnabled(false);
  EXPECT_EQ(HitName(physics.Raycast(origin, ahead)), "Trigger");
}

// A ray from inside a collider does not hit it, and ray casts see transforms as they are now,
// between physics steps.
TEST_F(PhysicsQueryTest, RaycastFromInsideAndAfterAMove) {
  // Holds the origin, from which the first two casts start, and so must not be reported by either.
  Place<SphereCollider>("Around", Vec3(0.0f)).radius = 3.0f;
  BoxCollider& box = Place<BoxCollider>("Box", Vec3(0.0f, 0.0f, 5.0f));
  EXPECT_EQ(HitName(physics.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f))), "Box");
  // Behind the ray now. A cast that used the old position would still report Box.
  box.transform().localPosition = Vec3(0.0f, 0.0f, -5.0f);
  EXPECT_EQ(HitName(physics.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f))), "nothing");
  // From outside, the same sphere is hit at z = 3, well before the moved box, whose near face is
  // at -4.5.
  EXPECT_EQ(HitName(physics.Raycast(Vec3(0.0f, 0.0f, 9.0f), Vec3(0.0f, 0.0f, -1.0f))), "Around");
}

// One ray against one collider. The normal is not looked at when a miss is expected.
struct RayCase {
  const char* name;
  // Runs inside the test, as each test has its own world, and returns the collider so that the hit
  // can be checked by identity. The cases spell out their return type, because a deduced one would
  // be a copy.
  std::function<Collider&(World&)> build;
  Vec3 origin;
  Vec3 direction;
  float distance;  // < 0: a miss
  Vec3 normal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RayCase.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const RayCase& c, std::ostream* out) {
  *out << c.name;
}

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PhysicsRayShapes : public PhysicsQueryTest, public ::testing::WithParamInterface<RayCase> {};

// No step is taken between building and casting, so the shape must be worked out from the
// transforms, parents included, at the time of the cast.
TEST_P(PhysicsRayShapes, EnterWhereTheTransformPutsThem) {
  const RayCase& c = GetParam();
  Collider& target = c.build(world);
  const auto hit = physics.Raycast(c.origin, c.direction);
  if (c.distance < 0.0f) {
    EXPECT_FALSE(hit);
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &target);
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  // The expected point follows from the distance, with the direction normalised first, so cases
  // may give directions of any length.
  ExpectNear(hit->point, c.origin + glm::normalize(c.direction) * c.distance);
  ExpectNear(hit->normal, c.normal);
}

// Makes a bare object with a full transform, angles in degrees, to which the caller adds the
// collider. A parent made this way has no collider, so it is never hit or paired itself.
SceneObject& Object(World& world, Vec3 at, Vec3 euler = Vec3(0.0f), Vec3 scale = Vec3(1.0f),
                    SceneObject* parent = nullptr) {
  SceneObject& object = world.CreateObject("Target", parent);
  object.transform().localPosition = at;
  object.transform().SetLocalEulerAngles(euler);
  object.transform().localScale = scale;
  return object;
}

// The sine and cosine of 45°, and also half the diagonal of a unit square.
constexpr float kHalfRoot2 = 0.70710678f;

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsRayShapes,
    ::testing::Values(
        // A unit box turned 45° about y; the ray passes 0.2 off the edge toward +z.
        RayCase{"TurnedBox",
                [](World& w) -> Collider& {
                  // Seen from above, the turned box covers |x| + |z| <= 0.7071. At z = 0.2 the ray
                  // enters at x = -0.5071, a distance of 4.4929, through the face that looks
                  // toward -x and +z.
                  return Object(w, Vec3(0.0f), Vec3(0.0f, 45.0f, 0.0f)).AddComponent<BoxCollider>();
                },
                Vec3(-5.0f, 0.0f, 0.2f), Vec3(1.0f, 0.0f, 0.0f),
                5.0f - (0.5f - 0.2f * kHalfRoot2) / kHalfRoot2,
                Vec3(-kHalfRoot2, 0.0f, kHalfRoot2)},
        RayCase{"StretchedBox",
                [](World& w) -> Collider& {
                  // A scale of 4 puts the near face at x = -2, so the hit comes 8 from the start.
                  // At y = 0.3 the ray is still within the unscaled half height of 0.5.
                  return Object(w, Vec3(0.0f), Vec3(0.0f), Vec3(4.0f, 1.0f, 1.0f))
                      .AddComponent<BoxCollider>();
                },
                Vec3(-10.0f, 0.3f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), 8.0f, Vec3(-1.0f, 0.0f, 0.0f)},
        RayCase{"OffsetCentreUnderAScaledTurnedParent",
                [](World& w) -> Collider& {
                  // The parent doubles both the offset and the box: the centre lands at z = 10 - 2
                  // = 8 and the half size becomes 1, so the near face is at 7.
                  SceneObject& parent =
                      Object(w, Vec3(0.0f, 0.0f, 10.0f), Vec3(0.0f, 90.0f, 0.0f), Vec3(2.0f));
                  auto& box = Object(w, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f), &parent)
                                  .AddComponent<BoxCollider>();
                  box.center = Vec3(1.0f, 0.0f, 0.0f);  // local +x: world -z, twice as far
                  return box;
                },
                Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 7.0f, Vec3(0.0f, 0.0f, -1.0f)},
        RayCase{"MissesAThinBoxBeside",
                [](World& w) -> Collider& {
                  // Half of 0.1 is 0.05, so a ray at z = 0.06 passes with 0.01 to spare. A box
                  // that ignored its scale would be hit.
                  return Object(w, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f, 1.0f, 0.1f))
                      .AddComponent<BoxCollider>();
                },
                Vec3(-5.0f, 0.0f, 0.06f), Vec3(1.0f, 0.0f, 0.0f), -1.0f, Vec3(0.0f)},
        RayCase{"ScaledSphere",
                [](World& w) -> Collider& {
                  // A sphere stays round and takes its largest scale: 0.5 * 3 = 1.5 in every
                  // direction, even along x where the scale is 1. The hit is therefore at 10 -
                  // 1.5.
                  return Object(w, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f, 3.0f, 1.0f))
                      .AddComponent<SphereCollider>();
                },
                Vec3(-10.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), 8.5f, Vec3(-1.0f, 0.0f, 0.0f)},
        RayCase{"CapsuleEnd",
                [](World& w) -> Collider& {
                  // The height is measured over the round ends, so a height of 4 reaches x = -2
                  // and not -2.5.
                  auto& capsule = Object(w, Vec3(0.0f)).AddComponent<CapsuleCollider>();
                  capsule.direction = CapsuleDirection::X;
                  capsule.height = 4.0f;
                  return capsule;
                },
                Vec3(-10.0f, 0.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), 8.0f, Vec3(-1.0f, 0.0f, 0.0f)},
        RayCase{"CapsuleSide",
                [](World& w) -> Collider& {
                  // With radius 0.5 the straight part runs from x = -1.5 to 1.5. The ray comes
                  // down at x = 1, inside it, and meets the side at y = 0.5.
                  auto& capsule = Object(w, Vec3(0.0f)).AddComponent<CapsuleCollider>();
                  capsule.direction = CapsuleDirection::X;
                  capsule.height = 4.0f;
                  return capsule;
                },
                Vec3(1.0f, 10.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 9.5f, Vec3(0.0f, 1.0f, 0.0f)},
        RayCase{"CapsuleAlongItsAxisPastTheSide",
                [](World& w) -> Collider& {
                  // A ray parallel to the axis never crosses the sides and could only meet a round
                  // end. At x = 0.6 it is outside the radius of 0.5 and misses both.
                  return Object(w, Vec3(0.0f)).AddComponent<CapsuleCollider>();  // along y
                },
                Vec3(0.6f, -10.0f, 0.0f), Vec3(0.0f, 1.0f, 0.0f), -1.0f, Vec3(0.0f)}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
  const char* name;
  std::function<void(World&)> build;  // two colliders, the first a trigger
  bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
  *out << c.name;
}

class PhysicsShapeOverlaps : public PhysicsQueryTest,
                             public ::testing::WithParamInterface<OverlapCase> {};

// Pairs are found during a step, so one is taken first. With just two colliders in the world the
// count can only be 0 or 1.
TEST_P(PhysicsShapeOverlaps, PairUpByTheirTrueShapes) {
  GetParam().build(world);
  world.Step(0.02);
  EXPECT_EQ(physics.triggerPairCount(), GetParam().overlaps ? 1u : 0u);
}

// Wraps the call that adds a collider, so a case can mark it in one expression. The flag is set
// after the collider joins but before the step that looks at it.
Collider& Trigger(Collider& collider) {
  collider.isTrigger = true;
  return collider;
}

// height is the full length with the round ends: 3 along X reaches from -1.5 to 1.5.
CapsuleCollider& Capsule(SceneObject& object, CapsuleDirection direction, float height) {
  auto& capsule = object.AddComponent<CapsuleCollider>();
  capsule.direction = direction;
  capsule.height = height;
  return capsule;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsShapeOverlaps,
    ::testing::Values(
        // A turned box's corner reaches x = 0.707.
        OverlapCase{
            "TurnedCornerIntoAFace",
            [](World& w) {
              // The other box begins at 1.15 - 0.5 = 0.65, so the corner goes in by about 0.057.
              // Unturned, the two would be 0.15 apart.
              Trigger(Object(w, Vec3(0.0f), Vec3(0.0f, 45.0f, 0.0f)).AddComponent<BoxCollider>());
              Object(w, Vec3(1.15f, 0.0f, 0.0f)).AddComponent<BoxCollider>();
            },
            true},
        OverlapCase{
            "TurnedCornerShortOfAFace",
            [](World& w) {
              // Here the face is at 0.75, just beyond the corner.
              Trigger(Object(w, Vec3(0.0f), Vec3(0.0f, 45.0f, 0.0f)).AddComponent<BoxCollider>());
              Object(w, Vec3(1.25f, 0.0f, 0.0f)).AddComponent<BoxCollider>();
            },
            false},
        // Bounds overlap across the diagonal; the turned box's face keeps them apart.
        OverlapCase{
            "DiagonalNeighbourOfATurnedBox",
            [](World& w) {
              // Along the diagonal the turned box ends at its face, 0.5 out, while the nearest
              // corner of the other, at (0.4, 0.4), is 0.566 out.
              Trigger(Object(w, Vec3(0.0f), Vec3(0.0f, 45.0f, 0.0f)).AddComponent<BoxCollider>());
              Object(w, Vec3(0.9f, 0.0f, 0.9f)).AddComponent<BoxCollider>();
            },
            false},
        OverlapCase{
            "TiltedOnTwoAxes",
            [](World& w) {
              // Tilted on both axes, the box reaches up to 0.5 * (0.707 + 0.5 + 0.5) = 0.854, past
              // the other's underside at 0.8. Tilted on one axis alone it would stop at 0.707 and
              // miss.
              Trigger(Object(w, Vec3(0.0f), Vec3(45.0f, 0.0f, 45.0f)).AddComponent<BoxCollider>());
              Object(w, Vec3(0.0f, 1.3f, 0.0f)).AddComponent<BoxCollider>();
            },
            true},
        OverlapCase{"StretchedByItsParent",
                    [](World& w) {
                      // The scale is on the parent, while the box keeps a scale of 1. It must
                      // still reach x = 1.5 to meet the face at 1.4.
                      SceneObject& parent =
                          Object(w, Vec3(0.0f), Vec3(0.0f), Vec3(3.0f, 1.0f, 1.0f));
                      Trigger(Object(w, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f), &parent)
                                  .AddComponent<BoxCollider>());
                      Object(w, Vec3(1.9f, 0.0f, 0.0f)).AddComponent<BoxCollider>();
                    },
                    true},
        OverlapCase{"CapsuleEndIntoABox",
                    [](World& w) {
                      // The tip at 1.5 passes the face at 1.4. In the next case the face is at 1.6
                      // and the tip stops short.
                      Trigger(Capsule(Object(w, Vec3(0.0f)), CapsuleDirection::X, 3.0f));
                      Object(w, Vec3(1.9f, 0.0f, 0.0f)).AddComponent<BoxCollider>();
                    },
                    true},
        OverlapCase{"CapsuleEndShortOfABox",
                    [](World& w) {
                      Trigger(Capsule(Object(w, Vec3(0.0f)), CapsuleDirection::X, 3.0f));
                      Object(w, Vec3(2.1f, 0.0f, 0.0f)).AddComponent<BoxCollider>();
                    },
                    false},
        // Upright capsules by a box's vertical edge: 0.3·√2 and 0.45·√2 from it, radius 0.5.
        OverlapCase{"CapsuleByABoxEdge",
                    [](World& w) {
                      Trigger(
                          Capsule(Object(w, Vec3(0.8f, 0.0f, 0.8f)), CapsuleDirection::Y, 2.0f));
                      Object(w, Vec3(0.0f)).AddComponent<BoxCollider>();
                    },
                    true},
        OverlapCase{"CapsuleClearOfABoxEdge",
                    [](World& w) {
                      // The bounds still overlap here, as the capsule begins at 0.45 and the box
                      // ends at 0.5; only the distance to the edge tells them apart.
                      Trigger(
                          Capsule(Object(w, Vec3(0.95f, 0.0f, 0.95f)), CapsuleDirection::Y, 2.0f));
                      Object(w, Vec3(0.0f)).AddComponent<BoxCollider>();
                    },
                    false},
        OverlapCase{"CrossedCapsules",
                    [](World& w) {
                      // The axes pass 0.9 apart at x = 1, inside the straight part of both
                      // capsules, and the two radii add up to 1. At 1.1, in the next case, they
                      // clear each other.
                      Trigger(Capsule(Object(w, Vec3(0.0f)), CapsuleDirection::X, 4.0f));
                      Capsule(Object(w, Vec3(1.0f, 0.9f, 0.0f)), CapsuleDirection::Z, 4.0f);
                    },
                    true},
        OverlapCase{"CrossedCapsulesApart",
                    [](World& w) {
                      Trigger(Capsule(Object(w, Vec3(0.0f)), CapsuleDirection::X, 4.0f));
                      Capsule(Object(w, Vec3(1.0f, 1.1f, 0.0f)), CapsuleDirection::Z, 4.0f);
                    },
                    false},
        OverlapCase{"SphereAtACapsuleEnd",
                    [](World& w) {
                      // The upper end is at y = 1.5 and the sphere's lowest point at 1.4.
                      Trigger(Capsule(Object(w, Vec3(0.0f)), CapsuleDirection::Y, 3.0f));
                      Object(w, Vec3(0.0f, 1.9f, 0.0f)).AddComponent<SphereCollider>();
                    },
                    true},
        OverlapCase{"SpheresApart",
                    [](World& w) {
                      Trigger(Object(w, Vec3(0.0f)).AddComponent<SphereCollider>());
                      // The centres are sqrt(0.49 + 0.5625) = 1.026 apart, just over the two
                      // radii. On each axis alone they are less than 1 apart, so the bounds do
                      // overlap.
                      Object(w, Vec3(0.7f, 0.0f, 0.75f)).AddComponent<SphereCollider>();
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// A floor far bigger than everything else, among many small colliders: the pair search treats
// such a collider apart, and must still find what stands on it.
TEST_F(PhysicsQueryTest, HugeFloorMeetsSmallCollidersAnywhere) {
  Trigger(Object(world, Vec3(0.0f), Vec3(0.0f), Vec3(2000.0f, 1.0f, 2000.0f))
              .AddComponent<BoxCollider>());
  // The boxes run diagonally over the floor, from x = -900 to 882, and are 18 apart in x, so they
  // never touch each other. The even ones hang with their underside at 0.6, clear of the floor's
  // top.
  for (int i = 0; i < 100; ++i)
    Object(world, Vec3(-900.0f + 18.0f * i, i % 2 ? 0.9f : 1.1f, 700.0f - 14.0f * i))
        .AddComponent<BoxCollider>();
  world.Step(0.02);
  EXPECT_EQ(physics.triggerPairCount(), 50u);  // those at 0.9 sink into its top at 0.5
}

// Triggers ask only whether two shapes overlap, the solids also how to part them; a turned box
// whose centre lies deep in the other is answered without the full test, and the two answers
// must agree: for piles at one point, near misses, thin boxes and boxes of very different sizes.
TEST(PhysicsShapeAnswers, TurnedBoxesOverlapAlikeWithAndWithoutTheWayOut) {
  // A fixed seed repeats the same sequence, so the case number in a failure message leads back to
  // the same pair of boxes.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f), across(-1.0f, 1.0f);
  // The small addition keeps a draw of three zeros from being normalised, which would give NaNs.
  auto direction = [&] {
    return glm::normalize(Vec3(across(random), across(random), across(random)) +
                          Vec3(0.0f, 0.0f, 1e-3f));
  };
  // A random turn of up to 360° with scale 1; the sizes come in only through PlaceBox.
  auto turned = [&] {
    return zarq::Pose{Vec3(0.0f), zarq::AngleAxis(360.0f * unit(random), direction()), Vec3(1.0f)};
  };
  int overlapping = 0, apart = 0;
  for (int i = 0; i < 20000; ++i) {
    // In every fifth case A may be as thin as 0.01 along x and B along y before scaling.
    const float thin = i % 5 == 0 ? 0.01f : 0.2f;
    const Vec3 sizeA(thin + unit(random), 0.3f + unit(random), 0.3f + unit(random));
    const Vec3 sizeB = Vec3(0.05f + unit(random), thin + unit(random), 0.05f + unit(random)) *
                       (i % 7 == 0 ? 20.0f : 1.0f);
    zarq::Pose a = turned(), b = turned();
    // From nearly one point to just out of reach.
    b.position = direction() * (i % 3 == 0 ? 0.05f : 1.5f) * unit(random);
    const zarq::WorldShape first = zarq::PlaceBox(a, Vec3(0.0f), sizeA);
    const zarq::WorldShape second = zarq::PlaceBox(b, Vec3(0.0f), sizeB);
    zarq::Contact contact;
    // Asks three ways: without a contact, with one, and with the boxes swapped. All must agree,
    // since a pair's answer may depend neither on who asks nor on the order.
    const bool answer = zarq::Overlap(first, second);
    ASSERT_EQ(answer, zarq::Overlap(first, second, &contact)) << "case " << i;
    ASSERT_EQ(answer, zarq::Overlap(second, first)) << "case " << i;
    (answer ? overlapping : apart)++;
  }
  // Agreement proves little if nearly all the pairs fall on one side, so both outcomes must be
  // well represented.
  EXPECT_GT(overlapping, 2000);
  EXPECT_GT(apart, 2000);
}

// Boxes turned alike (siblings under one turned parent) are answered from their shared axes
// unless they nearly touch; the full test must agree, from far apart to just touching along a
// face, an edge or a corner, and from either side.
TEST(PhysicsShapeAnswers, BoxesTurnedAlikeOverlapAsTheFullTestSays) {
  std::mt19937 random(23);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f), across(-1.0f, 1.0f);
  int overlapping = 0, apart = 0;
  for (int i = 0; i < 20000; ++i) {
    const Vec3 axis = glm::normalize(Vec3(across(random), across(random), across(random)) +
                                     Vec3(0.0f, 1e-3f, 0.0f));
    // Both boxes get this same turn, which is what makes their axes shared.
    const zarq::Quat turn = zarq::AngleAxis(360.0f * unit(random), axis);
    const Vec3 sizeA(0.05f + unit(random), 0.05f + unit(random), 0.05f + unit(random));
    const Vec3 sizeB = Vec3(0.05f + unit(random), 0.05f + unit(random), 0.05f + unit(random)) *
                       (i % 7 == 0 ? 20.0f : 1.0f);
    // In the shared axes: a face, edge or corner at the reach of the two, scaled about it.
    const Vec3 reach = (sizeA + sizeB) * 0.5f;
    Vec3 local(across(random), across(random), across(random));
    // Pushes the first i % 4 components out to -1 or 1: none leaves a point inside the reach, one
    // a face, two an edge, three a corner.
    for (int k = 0; k < i % 4; ++k) local[k] = (local[k] < 0.0f ? -1.0f : 1.0f);
    // The scales crowd around 1, where rounding matters most. i = 3 puts a corner at 0.9999 of the
    // reach, just inside, and i = 5 a face at 1.0001, just outside.
    const float scales[] = {0.0f, 0.3f, 0.99f, 0.9999f, 1.0f, 1.0001f, 1.01f, 1.5f};
    const Vec3 offset = local * reach * scales[i % 8];
    const zarq::Pose a{Vec3(across(random), 1.0f, 3.0f * unit(random)), turn, Vec3(1.0f)};
    // The offset was chosen in the shared axes, so it has to be turned into world space before it
    // is added.
    const zarq::Pose b{a.position + turn * offset, turn, Vec3(1.0f)};
    const zarq::WorldShape first = zarq::PlaceBox(a, Vec3(0.0f), sizeA);
    const zarq::WorldShape second = zarq::PlaceBox(b, Vec3(0.0f), sizeB);
    zarq::Contact contact;
    const bool answer = zarq::Overlap(first, second, &contact);
    ASSERT_EQ(answer, zarq::Overlap(first, second)) << "case " << i;
    ASSERT_EQ(answer, zarq::Overlap(second, first)) << "case " << i;
    (answer ? overlapping : apart)++;
  }
  EXPECT_GT(overlapping, 2000);
  EXPECT_GT(apart, 2000);
}

}  // namespace
