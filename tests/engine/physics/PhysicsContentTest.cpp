// Physics types as content sees them: registered by name, every field read and written back,
// freeze flags, capsule directions and layer masks in their content forms with clear errors;
// the layer table; and template copies that take part on their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using ::testing::HasSubstr;
using zarq::Freeze;
using zarq::Json;
using zarq::LayerMask;
using zarq::Layers;
using zarq::TypeInfo;
using zarq::TypeOf;
using zarq::TypeRegistry;

// Collects what goes wrong during a read and flattens the first error to "pointer: message". A
// clean read gives an empty string, so one string comparison checks both that a read succeeded
// and, on failure, where it failed and why.
class Reading : public zarq::ReadContext {
 public:
  Reading() : ReadContext("Levels/Probe.json") {}
  std::string firstError() const {
    return errors().empty() ? "" : errors().front().pointer + ": " + errors().front().message;
  }
};

// Reads content into target through the field list that T describes, the same list Written walks.
// Only the first error comes back, so each failing case below holds a single mistake.
template <class T>
std::string Read(T& target, const char* json) {
  Reading reading;
  zarq::ReadFields(TypeOf<T>().fields, &target, Json::parse(json), reading, TypeOf<T>().name);
  return reading.firstError();
}

template <class T>
Json Written(const T& source) {
  return zarq::WriteFields(TypeOf<T>().fields, &source);
}

TEST(PhysicsContent, TypesAreRegisteredAndTheBaseCannotBeMade) {
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "RigidBody"}) {
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    ASSERT_NE(type, nullptr) << name;
    // create makes an instance from nothing but the name; clone is what the template copies
    // further down depend on.
    EXPECT_TRUE(type->create && type->clone) << name;
  }
  const TypeInfo* base = TypeRegistry::Instance().Find("Collider");
  ASSERT_NE(base, nullptr);  // so that content can name "Collider" in a reference
  EXPECT_FALSE(base->create);
}

// Every field reads from content, writes back as it was read, and reads again to the same.
TEST(PhysicsContent, FieldsReadAndWriteBack) {
  // The numbers here, such as 0.25 and 2.5, have exact binary forms, so passing through a float
  // leaves them equal to the parsed text. A value such as 0.1 could come back slightly different.
  const char* box = R"({"isTrigger": true, "center": [1, 2, 3], "size": [4, 5, 6]})";
  const char* sphere = R"({"isTrigger": false, "center": [0, 1, 0], "radius": 2.5})";
  const char* capsule =
      R"({"isTrigger": true, "center": [0, 1, 0], "radius": 0.25, "height": 3, "direction": "Z"})";
  // JSON arrays compare element by element, so the flag names must stand in the order in which
  // they are written back.
  const char* body = R"({"mass": 2, "drag": 0.5, "angularDrag": 0.25, "useGravity": false,
      "isKinematic": true, "interpolate": true, "velocity": [0, 0, 10],
      "angularVelocity": [0, 90, 0], "constraints": ["PositionY", "RotationX", "RotationZ"]})";
  zarq::BoxCollider b;
  zarq::SphereCollider s;
  zarq::CapsuleCollider c;
  zarq::RigidBody r;
  EXPECT_EQ(Read(b, box), "");
  EXPECT_EQ(Read(s, sphere), "");
  EXPECT_EQ(Read(c, capsule), "");
  EXPECT_EQ(Read(r, body), "");
  // Whole objects are compared, so a field that the writer drops or adds fails as surely as a
  // wrong value.
  EXPECT_EQ(Written(b), Json::parse(box));
  EXPECT_EQ(Written(s), Json::parse(sphere));
  EXPECT_EQ(Written(c), Json::parse(capsule));
  EXPECT_EQ(Written(r), Json::parse(body));
  // Checks the stored values themselves: a reader and a writer wrong in the same way would still
  // pass the round trip.
  EXPECT_EQ(r.constraints, Freeze::PositionY | Freeze::RotationX | Freeze::RotationZ);
  EXPECT_EQ(c.direction, zarq::CapsuleDirection::Z);
}

TEST(PhysicsContent, FreezeFlagsAndDirectionsInEveryContentForm) {
  zarq::RigidBody body;
  EXPECT_EQ(Read(body, R"({"constraints": "Rotation"})"), "");
  EXPECT_EQ(body.constraints, Freeze::Rotation);
  // A number is taken as the flag bits themselves: 5 is binary 101, the bits of PositionX and
  // PositionZ together.
  EXPECT_EQ(Read(body, R"({"constraints": 5})"), "");
  EXPECT_EQ(body.constraints, Freeze::PositionX | Freeze::PositionZ);
  // An empty list is a value and not an absence: it clears the two flags left by the read before.
  EXPECT_EQ(Read(body, R"({"constraints": []})"), "");
  EXPECT_EQ(body.constraints, Freeze::None);
  // The pointer counts elements from 0, so it singles out "Sideways" and not the good name before
  // it.
  EXPECT_THAT(Read(body, R"({"constraints": ["PositionY", "Sideways"]})"),
              HasSubstr("/constraints/1: expected a freeze flag"));
  // 64 is the single bit 1 << 6, which no freeze flag accepts. With no list there is no element to
  // point at, so the error names the field.
  EXPECT_THAT(Read(body, R"({"constraints": 64})"), HasSubstr("/constraints: expected freeze"));

  zarq::CapsuleCollider capsule;
  // Directions have a numeric form too, with 0 for X; 3 falls outside the range and is refused
  // instead of being stored.
  EXPECT_EQ(Read(capsule, R"({"direction": 0})"), "");
  EXPECT_EQ(capsule.direction, zarq::CapsuleDirection::X);
  EXPECT_THAT(Read(capsule, R"({"direction": 3})"), HasSubstr("/direction: expected a value"));
}

// A component with nothing but a mask, so that the mask's content forms are tested apart from the
// physics types. Describe supplies the field list that Read and Written use.
class MaskHolder : public zarq::Component {
 public:
  LayerMask mask;
  static void Describe(zarq::TypeBuilder<MaskHolder>& type) {
    type.Field("mask", &MaskHolder::mask);
  }
};

TEST(PhysicsContent, LayerMasksReadAsNamesOrBitsAndWriteNames) {
  // The layer table is reached through static calls, so a name defined here outlives the test. The
  // tests in this suite therefore take different indices: 21 here, 22 and 24 further down.
  ASSERT_TRUE(Layers::Define(21, "ContentGround"));
  MaskHolder holder;
  EXPECT_EQ(Read(holder, R"({"mask": ["Default", "ContentGround"]})"), "");
  // Layer n is bit n: Default is layer 0 and gives 1, ContentGround is layer 21 and gives 2097152.
  EXPECT_EQ(holder.mask.bits, 1u | 1u << 21);
  EXPECT_EQ(Written(holder), Json::parse(R"({"mask": ["Default", "ContentGround"]})"));
  EXPECT_EQ(Read(holder, R"({"mask": "Water"})"), "");
  EXPECT_EQ(holder.mask.bits, 1u << 4);
  // -1 and 4294967295 are the same 32 bits, all set, and content may use either to mean every
  // layer.
  EXPECT_EQ(Read(holder, R"({"mask": -1})"), "");
  EXPECT_EQ(holder.mask.bits, zarq::kAllLayers);
  EXPECT_EQ(Read(holder, R"({"mask": 4294967295})"), "");
  EXPECT_EQ(holder.mask.bits, zarq::kAllLayers);
  // Unnamed layers are written by index and read back so.
  holder.mask.bits = 1u << 30 | 1u;
  const Json written = Written(holder);
  EXPECT_EQ(written, Json::parse(R"({"mask": ["Default", 30]})"));
  // Cleared first, so that the bits checked next can only have come from the read.
  holder.mask.bits = 0;
  EXPECT_EQ(Read(holder, written.dump().c_str()), "");
  EXPECT_EQ(holder.mask.bits, 1u << 30 | 1u);
  // Relies on no layer being called "Lava": the table test uses that name only in calls that are
  // refused.
  EXPECT_THAT(Read(holder, R"({"mask": ["Default", "Lava"]})"),
              HasSubstr("/mask/1: no layer is named \"Lava\""));
  EXPECT_THAT(Read(holder, R"({"mask": {"Default": true}})"),
              HasSubstr("/mask: expected a layer mask"));
}

TEST(PhysicsContent, LayerTableKeepsBuiltInsAndUniqueNames) {
  EXPECT_EQ(Layers::IndexOf("Default"), 0);
  EXPECT_EQ(Layers::IndexOf("TransparentFX"), 1);
  EXPECT_EQ(Layers::IndexOf("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::IndexOf("Water"), 4);
  EXPECT_EQ(Layers::IndexOf("UI"), 5);
  // A name that is not found gives -1, and an index past either end of 0..31 gives no name.
  EXPECT_EQ(Layers::IndexOf(""), -1);
  EXPECT_EQ(Layers::NameOf(32), "");
  EXPECT_EQ(Layers::NameOf(-1), "");

  EXPECT_FALSE(Layers::Define(4, "Lava"));   // built in
  EXPECT_FALSE(Layers::Define(32, "Lava"));  // out of range
  EXPECT_FALSE(Layers::Define(22, ""));
  EXPECT_TRUE(Layers::Define(22, "TableLava"));
  // Names must be unique, since IndexOf can answer with only one layer.
  EXPECT_FALSE(Layers::Define(23, "TableLava"));  // another layer has the name
  EXPECT_TRUE(Layers::Define(22, "TableMagma"));  // renames
  // Renaming gives up the old name; otherwise two names would lead to layer 22.
  EXPECT_EQ(Layers::IndexOf("TableLava"), -1);
  EXPECT_EQ(Layers::NameOf(22), "TableMagma");
  // An unknown name adds no bit and does not spoil the rest: 16 + 4194304.
  EXPECT_EQ(Layers::Mask({"Water", "TableMagma", "NoSuchLayer"}), 1u << 4 | 1u << 22);
}

TEST(PhysicsContent, LayerNamesFromContentSkipWhatCannotBeTakenWithALogLine) {
  zarq::Log log;
  // Of six entries only "24" can be taken. It precedes "26" both in the text and in sorted order,
  // so it gets the shared name whichever way the object is walked.
  Layers::Read(Json::parse(R"({"24": "ReadZombie", "4": "Swamp", "x": "Bad", "40": "Far",
                               "25": 7, "26": "ReadZombie"})"),
               "Config/GameConfig.json", log);
  EXPECT_EQ(Layers::IndexOf("ReadZombie"), 24);
  EXPECT_EQ(Layers::NameOf(4), "Water");
  // One line for each of the five refused entries: a bad entry is skipped and does not end the
  // reading.
  ASSERT_EQ(log.lines().size(), 5u);
  EXPECT_TRUE(log.Contains("PHYSICS: Config/GameConfig.json: layers/4: layer 4 is built in"));
  EXPECT_TRUE(log.Contains("layers/x: expected a layer index 0..31"));
  EXPECT_TRUE(log.Contains("layers/40: expected a layer index 0..31"));
  EXPECT_TRUE(log.Contains("layers/25: expected the layer's name"));
  EXPECT_TRUE(log.Contains("layers/26: the name \"ReadZombie\" is already layer 24"));
}

// A template's copy takes its fields but none of the original's standing with the service.
TEST(PhysicsContent, CopiesTakePartOnTheirOwn) {
  zarq::World world;
  auto& physics = world.AddService<zarq::Physics>();
  auto& original = world.CreateObject("Original").AddComponent<zarq::BoxCollider>();
  original.isTrigger = true;
  auto& body = original.object().AddComponent<zarq::RigidBody>();
  body.isKinematic = true;
  // The move waits for the next step, so the original is still at the origin when the copies are
  // made. Were the waiting move cloned along with the fields, the copy would end at z = 100 too.
  body.MovePosition(zarq::Vec3(0.0f, 0.0f, 100.0f));
  // AddComponent returns the base type when it is handed a clone, hence the casts. They hold
  // because the clone and the type info passed with it come from the same type.
  zarq::SceneObject& copyObject = world.CreateObject("Copy");
  auto& copy = static_cast<zarq::BoxCollider&>(copyObject.AddComponent(
      TypeOf<zarq::BoxCollider>().clone(original), TypeOf<zarq::BoxCollider>()));
  auto& copiedBody = static_cast<zarq::RigidBody&>(
      copyObject.AddComponent(TypeOf<zarq::RigidBody>().clone(body), TypeOf<zarq::RigidBody>()));
  world.CreateObject("Target").AddComponent<zarq::BoxCollider>();
  EXPECT_TRUE(copy.isTrigger);
  EXPECT_TRUE(copiedBody.isKinematic);
  // Original, copy and target: the cloned collider joined the service once, in its own right.
  EXPECT_EQ(physics.colliderCount(), 3u);
  world.Step(0.02);
  // The original moved away; the copy had no move waiting and meets the target.
  EXPECT_EQ(original.transform().position().z, 100.0f);
  EXPECT_EQ(copyObject.transform().position().z, 0.0f);
  // Copy and Target both stand at the origin, and the copied isTrigger makes theirs a trigger
  // pair. The original is 100 units away by then and pairs with nothing.
  EXPECT_EQ(physics.triggerPairCount(), 1u);
}

}  // namespace
