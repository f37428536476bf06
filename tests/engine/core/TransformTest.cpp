// Poses through the hierarchy: re-parenting, and Euler angles in the engine's convention.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <ostream>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/Maths.h"

namespace {

using zarq::FromEuler;
using zarq::kForward;
using zarq::kRight;
using zarq::kUp;
using zarq::Quat;
using zarq::SceneObject;
using zarq::ToEuler;
using zarq::Vec3;
using zarq::World;
using zarq::test::AngleGap;
using zarq::test::ExpectNear;

// Two rotations are the same when they turn the axes alike (q and -q are one rotation).
void ExpectSameRotation(Quat actual, Quat expected, float tolerance = 1e-4f) {
  for (Vec3 axis : {kRight, kUp, kForward}) ExpectNear(actual * axis, expected * axis, tolerance);
}

struct Pose {
  Vec3 position;
  Vec3 euler;
  // One number for all three axes: an uneven scale under a turned parent can shear the child, and
  // no local position, rotation and scale might then keep its world pose.
  float scale;
};

class Reparenting : public ::testing::Test {
 protected:
  SceneObject& Make(const char* name, const Pose& pose, SceneObject* parent = nullptr) {
    SceneObject& object = world.CreateObject(name, parent);
    object.transform().localPosition = pose.position;
    object.transform().SetLocalEulerAngles(pose.euler);
    object.transform().localScale = Vec3(pose.scale);
    return object;
  }

  World world;
};

TEST_F(Reparenting, KeepingTheWorldPoseUnderScaledRotatedParents) {
  SceneObject& first = Make("First", {{3, 1, -2}, {10, 70, 20}, 2.0f});
  SceneObject& second = Make("Second", {{-4, 0.5f, 6}, {300, 135, 0}, 0.5f}, &first);
  SceneObject& item = Make("Item", {{1, 2, 3}, {0, 45, 15}, 1.5f});
  const Vec3 position = item.transform().position();
  const Quat rotation = item.transform().rotation();
  const Vec3 scale = item.transform().lossyScale();
  const Vec3 probe = item.transform().TransformPoint({0.3f, -1.0f, 2.0f});

  // The world pose was recorded once, before any move, so errors would add up over the four moves:
  // to a parent, to that parent's child, to the top level and back. The cast gives the list one
  // element type, since a bare nullptr would not match the pointers.
  for (SceneObject* parent : {&first, &second, static_cast<SceneObject*>(nullptr), &second}) {
    SCOPED_TRACE(parent ? parent->name : "top level");
    item.SetParent(parent);
    EXPECT_EQ(item.parent(), parent);
    ExpectNear(item.transform().position(), position);
    ExpectSameRotation(item.transform().rotation(), rotation);
    ExpectNear(item.transform().lossyScale(), scale);
    ExpectNear(item.transform().TransformPoint({0.3f, -1.0f, 2.0f}), probe);
  }
  ExpectNear(item.transform().localScale, Vec3(1.5f));  // 1.5 / (2 * 0.5)
}

TEST_F(Reparenting, KeepingTheLocalPoseMovesTheObjectWithItsNewParent) {
  SceneObject& parent = Make("Parent", {{3, 1, -2}, {0, 90, 0}, 2.0f});
  SceneObject& item = Make("Item", {{1, 0, 0}, {0, 30, 0}, 1.0f});

  item.SetParent(&parent, false);
  ExpectNear(item.transform().localPosition, {1, 0, 0});
  ExpectNear(item.transform().localEulerAngles(), {0, 30, 0});
  // One unit right of a parent turned 90 degrees is toward -z, twice as far.
  ExpectNear(item.transform().position(), {3, 1, -4});
  EXPECT_NEAR(AngleGap(item.transform().eulerAngles().y, 120.0f), 0.0f, 1e-3f);
  ExpectNear(item.transform().lossyScale(), Vec3(2.0f));
}

TEST_F(Reparenting, ChildrenFollowTheirParentsMoveAtOnce) {
  SceneObject& parent = Make("Parent", {{0, 0, 0}, {0, 0, 0}, 1.0f});
  SceneObject& child = Make("Child", {{0, 0, 2}, {0, 0, 0}, 1.0f}, &parent);
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().Translate({1, 0, 0});
  // The child sits 2 ahead; the quarter turn swings that to 2 right, and the parent's move adds 1,
  // giving x = 3.
  ExpectNear(child.transform().position(), {3, 0, 0});
  ExpectNear(child.transform().forward(), kRight);

  child.transform().SetPosition({0, 5, 0});
  ExpectNear(child.transform().position(), {0, 5, 0});
  // Relative to the parent at (1, 0, 0) the point is (-1, 5, 0); undoing the quarter turn makes
  // one unit left into one unit back, hence z = -1.
  ExpectNear(child.transform().localPosition, {0, 5, -1});
}

// The world values composed from the root on every query: what the cached ones must equal, bit
// for bit, whatever was changed and asked in between.
struct Composed {
  zarq::Mat4 localToWorld{1.0f};
  Quat rotation = zarq::kNoRotation;
  Vec3 lossyScale{1.0f};
};

// Walks up to the root and multiplies on the way back down, parent on the left. Scale applies
// first, then rotation, then translation. Float products depend on their grouping, so a bitwise
// match needs this order kept; a top-level object returns its local values without a product with
// identity. The scales are multiplied axis by axis, with no regard to rotation.
Composed Compose(const SceneObject& object) {
  const zarq::Transform& own = object.transform();
  zarq::Mat4 local = glm::translate(zarq::Mat4(1.0f), own.localPosition);
  local = local * glm::mat4_cast(own.localRotation);
  local = glm::scale(local, own.localScale);
  if (!object.parent()) return {local, own.localRotation, own.localScale};
  const Composed up = Compose(*object.parent());
  return {up.localToWorld * local, up.rotation * own.localRotation, up.lossyScale * own.localScale};
}

template <class T>
bool SameBits(const T& a, const T& b) {
  // Stricter than ==: 0.0 and -0.0 differ here, and a NaN equals its own bits. It suits types made
  // of floats alone, since padding bytes would be compared too.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(CachedWorldValues, EqualTheComposedChainBitForBitAfterEveryChange) {
  World world;
  SceneObject& root = world.CreateObject("Root");
  SceneObject& middle = world.CreateObject("Middle", &root);
  SceneObject& leaf = world.CreateObject("Leaf", &middle);
  SceneObject& other = world.CreateObject("Other");
  root.transform().localPosition = {1, 2, 3};
  middle.transform().SetLocalEulerAngles({10, 70, 20});
  middle.transform().localScale = {2, 1, 0.5f};
  leaf.transform().localPosition = {-4, 0.5f, 6};
  const std::vector<SceneObject*> all = {&root, &middle, &leaf, &other};

  struct Change {
    const char* what;
    std::function<void()> make;
    bool rotationsOnly;  // ask only for rotations afterwards, so the two caches part ways
  };
  // The changes build on each other, so their order is part of the test. Rounds that ask only for
  // rotations leave the matrices unread: the first three changes have all been made before a
  // matrix is first compared, so it must take in all of them at once.
  const std::vector<Change> changes = {
      {"the root moves", [&] { root.transform().localPosition.x += 0.25f; }, true},
      {"the middle turns",
       [&] {
         middle.transform().Rotate({0, 15, 0});
       },
       true},
      {"the leaf turns",
       [&] {
         leaf.transform().Rotate({5, 0, 0});
       },
       false},
      {"the middle scales", [&] { middle.transform().localScale.y = 3.0f; }, true},
      {"the leaf moves in the world",
       [&] {
         // No check has read a matrix since the middle was scaled, so the setter must itself work
         // from the parent's new scale to find the local position.
         leaf.transform().SetPosition({0, 1, 2});
       },
       false},
      {"the root turns",
       [&] {
         root.transform().SetEulerAngles({0, 0, 30});
       },
       false},
      {"nothing changes", [] {}, false},
      {"the leaf moves to another parent", [&] { leaf.SetParent(&other); }, true},
      {"the other turns",
       [&] {
         other.transform().Rotate({0, 0, 45});
       },
       true},
      {"the leaf goes to the top", [&] { leaf.SetParent(nullptr, false); }, false},
      {"the leaf comes back", [&] { leaf.SetParent(&middle, false); }, true},
      {"the middle is written its own values",
       [&] { middle.transform().localRotation = middle.transform().localRotation; }, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    for (const SceneObject* object : all) {
      SCOPED_TRACE(object->name);
      // Built from the local fields and parent links alone, so working out the expected values
      // does not refresh the cached ones under test.
      const Composed composed = Compose(*object);
      EXPECT_TRUE(SameBits(object->transform().rotation(), composed.rotation));
      if (change.rotationsOnly) continue;
      EXPECT_TRUE(SameBits(object->transform().localToWorld(), composed.localToWorld));
      EXPECT_TRUE(
          SameBits(object->transform().worldToLocal(), glm::inverse(composed.localToWorld)));
      EXPECT_TRUE(SameBits(object->transform().lossyScale(), composed.lossyScale));
    }
  }
}

TEST(CachedWorldValues, TranslateIsSetPositionOfPositionPlusTheOffsetBitForBit) {
  World world;
  SceneObject& parent = world.CreateObject("Parent");
  parent.transform().localPosition = {3, 1, -2};
  parent.transform().SetLocalEulerAngles({10, 70, 20});
  parent.transform().localScale = {2, 1, 0.5f};
  SceneObject& child = world.CreateObject("Child", &parent);
  SceneObject& other = world.CreateObject("Other", &parent);
  for (SceneObject* object : {&child, &parent}) {
    SCOPED_TRACE(object->name);
    object->transform().localPosition = {0.3f, -1.7f, 2.9f};
    other.transform().localPosition = object->transform().localPosition;
    // The parent is at the top level, so other has to leave it to have the same surroundings;
    // false keeps the local position copied just above. The child's round must come first, since
    // other does not return under the parent.
    if (object == &parent) other.SetParent(nullptr, false);
    const Vec3 offset{0.1f, -0.35f, 1.7f};
    object->transform().Translate(offset);
    other.transform().SetPosition(other.transform().position() + offset);
    EXPECT_TRUE(SameBits(object->transform().localPosition, other.transform().localPosition));
  }
}

struct EulerCase {
  Vec3 degrees;
  Vec3 readBack;  // in 0..360 and the angles the convention picks
};

void PrintTo(const EulerCase& c, std::ostream* out) {
  *out << "(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")";
}

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, RoundTripsInTheConvention) {
  const EulerCase& c = GetParam();
  const Quat rotation = FromEuler(c.degrees);
  const Vec3 back = ToEuler(rotation);
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE(axis);
    EXPECT_GE(back[axis], 0.0f);
    EXPECT_LT(back[axis], 360.0f);
    // Compared as a gap between angles, because an expected 0 may come back as 359.999, which is
    // close on the circle but far as a number.
    EXPECT_NEAR(AngleGap(back[axis], c.readBack[axis]), 0.0f, 0.01f) << back[axis];
  }
  // Different angles can give one rotation, as with (120, 0, 0) and (60, 180, 180), so the result
  // is also judged by what it does to the axes.
  ExpectSameRotation(FromEuler(back), rotation, 2e-4f);
}

// Inputs outside 0..360 wrap, as 540 to 180 and -30 to 330. At pitch 90 the yaw read back is 50 -
// 20 = 30, while at 270 it is 50 + 20 = 70, both with roll 0.
INSTANTIATE_TEST_SUITE_P(
    Angles, EulerReadBack,
    ::testing::Values(
        EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{30, 0, 0}, {30, 0, 0}},
        EulerCase{{0, 90, 0}, {0, 90, 0}}, EulerCase{{0, 0, 45}, {0, 0, 45}},
        EulerCase{{10, 20, 30}, {10, 20, 30}}, EulerCase{{-30, -45, -60}, {330, 315, 300}},
        EulerCase{{0, 540, 0}, {0, 180, 0}}, EulerCase{{60, 200, 170}, {60, 200, 170}},
        // Pitch beyond 90 reads back as the equal rotation with pitch in range.
        EulerCase{{120, 0, 0}, {60, 180, 180}}, EulerCase{{89.5f, 20, 30}, {89.5f, 20, 30}},
        EulerCase{{271, 20, 30}, {271, 20, 30}},
        // At a vertical pitch only yaw minus roll counts: it reads back as yaw.
        EulerCase{{90, 50, 20}, {90, 30, 0}}, EulerCase{{270, 50, 20}, {270, 70, 0}}));

struct TurnCase {
  const char* what;
  Vec3 degrees;
  Vec3 from;
  Vec3 to;
};

// The last three cases tell the orders apart. With yaw and roll both 90, right rolled first
// becomes up, and yaw leaves up alone; yaw first would turn right to -forward, which the roll
// would leave there.
TEST(EulerConvention, RollThenPitchThenYaw) {
  const std::vector<TurnCase> cases = {
      {"positive yaw turns forward toward right", {0, 90, 0}, kForward, kRight},
      {"positive pitch turns forward down", {90, 0, 0}, kForward, -kUp},
      {"positive roll turns right toward up", {0, 0, 90}, kRight, kUp},
      {"roll comes before yaw", {0, 90, 90}, kRight, kUp},
      {"pitch comes before yaw", {90, 90, 0}, kForward, -kUp},
      {"roll comes before pitch", {90, 0, 90}, kRight, kForward},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(FromEuler(c.degrees) * c.from, c.to);
  }
}

TEST(EulerConvention, AnyRotationReadsBackToItself) {
  zarq::Random random(7);
  for (int i = 0; i < 500; ++i) {
    const Vec3 axis{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                    random.Range(-1.0f, 1.0f)};
    // A nearly zero axis has no dependable direction to turn about, so the round is skipped.
    if (glm::length(axis) < 1e-3f) continue;
    const Quat rotation = zarq::AngleAxis(random.Range(-360.0f, 360.0f), axis);
    SCOPED_TRACE(i);
    ExpectSameRotation(FromEuler(ToEuler(rotation)), rotation, 2e-4f);
  }
}

}  // namespace
