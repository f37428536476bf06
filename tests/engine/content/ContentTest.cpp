// Templates and resources: a loader error names its file and JSON pointer and leaves nothing
// built; resource paths stay inside the content root; a spawned copy's references point into
// the copy; an instance of a template takes its overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/LogText.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using zarq::ContentError;
using zarq::Ref;
using zarq::SceneObject;
using zarq::Vec3;

// Counts the hooks content-made components receive: a failed load must cause none.
struct HookCount {
  // The counts are static, so every ProbeMover in the process adds to the same two numbers,
  // whichever world or copy it belongs to.
  static inline int created = 0;
  static inline int destroyed = 0;
};

// Of the probe components this is the one that counts its hooks. A rig holds two of them, on Rig
// and on Arm, so the expected counts go up by two for each copy that enters or leaves the scene.
class ProbeMover : public zarq::Component {
 public:
  float speed = 1.0f;
  int count = 0;
  Ref<SceneObject> target;
  Ref<ProbeMover> partner;
  void OnCreated() override { ++HookCount::created; }
  void OnDestroyed() override { ++HookCount::destroyed; }
  static void Describe(zarq::TypeBuilder<ProbeMover>& type) {
    // The names given here are the keys that content files use, and loader errors quote them. A
    // field left out could not be set from a file: "sped" in the error table fails for that
    // reason.
    type.Field("speed", &ProbeMover::speed)
        .Field("count", &ProbeMover::count)
        .Field("target", &ProbeMover::target)
        .Field("partner", &ProbeMover::partner);
  }
};
ZARQ_REGISTER(ProbeMover);

// A component with no fields to describe. It serves as the wrong type for a ProbeMover reference
// to land on, and as a component that an instance adds to its template.
class ProbeBadge : public zarq::Component {};
ZARQ_REGISTER(ProbeBadge);

// A reference inside a record that itself sits in a list inside another record: the deepest place
// from which a copy's references must be turned to the copy.
struct ProbeHop {
  Ref<SceneObject> to;
  static void Describe(zarq::RecordBuilder<ProbeHop>& r) { r.Field("to", &ProbeHop::to); }
};

struct ProbeLinkSet {
  Ref<SceneObject> target;
  Ref<ProbeMover> mover;
  std::vector<ProbeHop> hops;
  static void Describe(zarq::RecordBuilder<ProbeLinkSet>& r) {
    r.Field("target", &ProbeLinkSet::target)
        .Field("mover", &ProbeLinkSet::mover)
        .Field("hops", &ProbeLinkSet::hops);
  }
};

// Holds references in each shape the tests cover: plain, in a list, in a fixed array and in a
// nested record. A copy that missed one shape would still point into the template there, and
// ExpectRigPointsInto would show it.
class ProbeLinks : public zarq::Component {
 public:
  Ref<SceneObject> self;
  Ref<SceneObject> arm;
  Ref<ProbeMover> armMover;
  std::vector<Ref<SceneObject>> list;
  std::array<Ref<ProbeMover>, 2> pair;
  ProbeLinkSet nested;
  // The rig's JSON leaves this one empty. A test sets it in code to an object that is not part of
  // the rig, to show that copying leaves such references alone.
  Ref<SceneObject> outside;
  static void Describe(zarq::TypeBuilder<ProbeLinks>& type) {
    type.Field("self", &ProbeLinks::self)
        .Field("arm", &ProbeLinks::arm)
        .Field("armMover", &ProbeLinks::armMover)
        .Field("list", &ProbeLinks::list)
        .Field("pair", &ProbeLinks::pair)
        .Field("nested", &ProbeLinks::nested)
        .Field("outside", &ProbeLinks::outside);
  }
};
ZARQ_REGISTER(ProbeLinks);

using zarq::test::TempContent;
using zarq::test::WriteFile;

// A rig whose references all point inside it: into lists, an array and a nested record.
constexpr const char* kRig = R"({"name": "Rig",
  "components": [
    {"type": "ProbeMover", "speed": 1, "count": 4},
    {"type": "ProbeLinks", "self": "Rig", "arm": "Rig/Arm", "armMover": "Rig/Arm",
     "list": ["Rig/Arm", "Rig/Arm/Hand", null],
     "pair": ["Rig/Arm", {"path": "Rig", "type": "ProbeMover"}],
     "nested": {"target": "Rig/Arm/Hand", "mover": "Rig/Arm",
                "hops": [{"to": "Rig"}, {"to": "Rig/Arm"}]}}],
  "children": [{"name": "Arm", "position": [1, 0, 0],
                "components": [{"type": "ProbeMover", "speed": 2, "partner": "Rig",
                                "target": "Rig/Arm/Hand"}],
                "children": [{"name": "Hand"}]}]})";

class Content : public ::testing::Test {
 protected:
  Content() {
    // Statics outlive a fixture, so without this reset a test would start with the counts of those
    // that ran before it in the same process.
    HookCount::created = HookCount::destroyed = 0;
    // The rig is written before the world exists, so every test can load "Rig" by name. The other
    // files are written by the tests that need them.
    content_.Write("Rig", kRig);
    zarq::PlatformOptions options;
    options.content = content_.root();
    world_ = zarq::MakeWorld(options);
  }

  zarq::Resources& resources() { return world_->service<zarq::Resources>(); }
  std::string LogText() const { return zarq::test::LogText(world_->log()); }

  // Every reference the rig holds points at the rig `root` itself.
  static void ExpectRigPointsInto(const SceneObject& root) {
    // Find starts below the object it is called on, so the path is "Arm" here, where the file
    // itself writes "Rig/Arm" from its top object.
    const SceneObject* arm = root.Find("Arm");
    // A failed ASSERT returns from this helper alone and the calling test goes on, so callers
    // check that the root is not null before they pass it in.
    ASSERT_NE(arm, nullptr);
    const SceneObject* hand = arm->Find("Hand");
    const ProbeMover* rootMover = root.GetComponent<ProbeMover>();
    const ProbeMover* armMover = arm->GetComponent<ProbeMover>();
    const ProbeLinks& links = *root.GetComponent<ProbeLinks>();
    // References are compared by address. Names would not do, because the template and all its
    // copies have the same ones.
    EXPECT_EQ(links.self.get(), &root);
    EXPECT_EQ(links.arm.get(), arm);
    EXPECT_EQ(links.armMover.get(), armMover);
    ASSERT_EQ(links.list.size(), 3u);
    EXPECT_EQ(links.list[0].get(), arm);
    EXPECT_EQ(links.list[1].get(), hand);
    // A null in the file's list keeps its place as an empty reference, which is why the size above
    // is 3 and not 2.
    EXPECT_EQ(links.list[2].get(), nullptr);
    EXPECT_EQ(links.pair[0].get(), armMover);
    // This entry is written in the long form, with a path and a type, while its neighbour is a
    // bare path. Both must end at a ProbeMover.
    EXPECT_EQ(links.pair[1].get(), rootMover);
    EXPECT_EQ(links.nested.target.get(), hand);
    EXPECT_EQ(links.nested.mover.get(), armMover);
    ASSERT_EQ(links.nested.hops.size(), 2u);
    EXPECT_EQ(links.nested.hops[0].to.get(), &root);
    EXPECT_EQ(links.nested.hops[1].to.get(), arm);
    EXPECT_EQ(armMover->partner.get(), rootMover);
    EXPECT_EQ(armMover->target.get(), hand);
  }

  // Declared before the world, so it is destroyed after it: the world never outlives the content
  // object whose root it was given.
  TempContent content_{"content"};
  std::unique_ptr<zarq::World> world_;
};

// Each case puts one faulty text on disk and builds it through BuildFile, which hands the errors
// back, so that the place and the wording can be checked. The end of the test goes through Spawn
// instead, where the same kind of error becomes a log line.
TEST_F(Content, ALoaderErrorNamesFileAndPointerAndLeavesNothingBuilt) {
  // Object trees 15,000 deep once ran the reader out of stack.
  std::string deep = R"({"name": "Bad")";
  std::string deepPointer;
  for (int level = 0; level < 15000; ++level) {
    deep += R"(, "children": [{"name": "N")";
    // The pointer stops where reading must stop. The top object is level 1 and each child adds
    // two, its list and itself, so child 256 stands at level 513, the first one past the limit of
    // 512.
    if (level < 256) deepPointer += "/children/0";
  }
  // Each nested child is closed together with the list around it. The line after this closes the
  // top object.
  for (int level = 0; level < 15000; ++level) deep += "}]";
  deep += "}";
  struct Case {
    const char* what;
    // The deep case stores c_str() pointers here and in the pointer field, so the two strings
    // built above must neither change nor go away while the table is in use.
    const char* text;
    bool scene;
    // The pointer must match in full, and an empty one means the whole document. The message need
    // only contain its text, so the cases can quote the telling part.
    const char* pointer;
    const char* message;
  };
  const Case cases[] = {
      {"unknown component type", R"({"name": "Bad", "components": [{"type": "NoSuchProbe"}]})",
       false, "/components/0/type", R"(unknown component type "NoSuchProbe")"},
      {"component without a type", R"({"name": "Bad", "components": [{"speed": 1}]})", false,
       "/components/0", R"(an object with a "type")"},
      {"unknown field", R"({"name": "Bad", "components": [{"type": "ProbeMover", "sped": 1}]})",
       false, "/components/0/sped", R"(ProbeMover has no field "sped")"},
      {"string where a float goes",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "speed": "fast"}]})", false,
       "/components/0/speed", "expected a float"},
      {"float where an int goes",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "count": 1.5}]})", false,
       "/components/0/count", "expected an int32"},
      {"unknown object key", R"({"name": "Bad", "colour": [1, 0, 0]})", false, "/colour",
       R"(an object has no key "colour")"},
      {"child without a name", R"({"name": "Bad", "children": [{"tag": "X"}]})", false,
       "/children/0", R"(expected a "name")"},
      {"children not a list", R"({"name": "Bad", "children": {"name": "C"}})", false, "/children",
       "expected a list of child objects"},
      {"dangling reference, deep in the tree",
       R"({"name": "Bad", "children": [{"name": "C",
           "components": [{"type": "ProbeMover", "target": "Bad/Nope"}]}]})",
       false, "/children/0/components/0/target", R"(no object at "Bad/Nope" in this file)"},
      {"reference to another file's object",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "target": "Rig/Arm"}]})", false,
       "/components/0/target", R"(no object at "Rig/Arm")"},
      {"component reference to an object without that component",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "partner": "Bad/C"}],
           "children": [{"name": "C", "components": [{"type": "ProbeBadge"}]}]})",
       false, "/components/0/partner", R"(the object "Bad/C" has no ProbeMover)"},
      {"component reference naming a type the field cannot hold",
       R"({"name": "Bad", "components": [{"type": "ProbeMover",
           "partner": {"path": "Bad/C", "type": "ProbeBadge"}}],
           "children": [{"name": "C", "components": [{"type": "ProbeBadge"}]}]})",
       false, "/components/0/partner", "has no ProbeBadge that is a ProbeMover"},
      {"scene-wide lookup in a template",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "target": {"find": "X"}}]})", false,
       "/components/0/target", "belong in scene files"},
      {"instance of a missing template",
       R"({"name": "Bad", "children": [{"instance": "Nowhere/Rig"}]})", false,
       "/children/0/instance", R"(the template "Nowhere/Rig" could not be loaded)"},
      {"instance path leading out",
       R"({"name": "Bad", "children": [{"instance": "../outside/Rig"}]})", false,
       "/children/0/instance", "could not be loaded"},
      {"error after a good object in a scene",
       R"({"objects": [{"name": "Good", "components": [{"type": "ProbeMover"}]},
                       {"name": "Bad", "components": [{"type": "ProbeMover", "speed": "x"}]}]})",
       true, "/objects/1/components/0/speed", "expected a float"},
      {"unknown type to look up in a scene",
       R"({"objects": [{"name": "Bad", "components": [{"type": "ProbeMover",
           "target": {"findType": "NoSuchProbe"}, "partner": {"find": "Bad"}}]}]})",
       true, "/objects/0/components/0/target", "unknown component type"},
      {"scene without objects", R"({"things": []})", true, "", R"(expected a scene)"},
      {"not JSON", R"({"name": "Bad",)", false, "", "not valid JSON"},
      {"a key given twice", R"({"name": "Bad", "children": [{"name": "A", "name": "B"}]})", false,
       "/children/0/name", R"(the key "name" is given twice in one object)"},
      {"a field given twice",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "speed": 1, "speed": 2}]})", false,
       "/components/0/speed", "is given twice"},
      {"nested past the limit", deep.c_str(), false, deepPointer.c_str(),
       "nested deeper than 512 levels"},
      {"a position past the float range", R"({"name": "Bad", "position": [0, 1e39, 0]})", false,
       "/position", "past the float range"},
      {"a field past the float range",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "speed": -1e39}]})", false,
       "/components/0/speed", "past the float range"},
      {"a template that instances itself", R"({"name": "Bad", "children": [{"instance": "Bad"}]})",
       false, "/children/0/instance", R"(the template "Bad" instances itself: Bad -> Bad)"},
      {"a template in a cycle of instances",
       R"({"name": "Bad", "children": [{"instance": "Loop/Back"}]})", false, "/children/0/instance",
       R"("Loop/Back" could not be loaded: Loop/Back.json: /instance: the template "Bad" )"
       R"(instances itself: Bad -> Loop/Back -> Bad)"},
      {"a note that is not text", R"({"name": "Bad", "//": 3})", false, "/~1~1",
       "a note (\"//\") is text"},
      {"a component's note with a number in its lines",
       R"({"name": "Bad", "components": [{"type": "ProbeMover", "//": ["fast", 2]}]})", false,
       "/components/0/~1~1", "a string or a list of strings"},
      {"a scene's note that is an object", R"({"//": {"a": 1}, "objects": []})", true, "/~1~1",
       "a note"},
      {"a scene that instances itself",
       R"({"objects": [{"name": "Bad", "children": [{"instance": "Scenes/Bad"}]}]})", true,
       "/objects/0/children/0/instance", "instances itself: Scenes/Bad -> Scenes/Bad"},
  };
  // The other half of the cycle case: this file instances "Bad", and in that case "Bad" instances
  // this file. It can stay in place for all cases, since the others do not name it.
  content_.Write("Loop/Back", R"({"instance": "Bad", "name": "Back"})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases overwrite the same two files in turn, so a build has to read the text anew. A
    // template remembered from an earlier case would give the wrong error.
    const std::string path = c.scene ? "Scenes/Bad" : "Bad";
    content_.Write(path, c.text);
    // Counted afresh for each case, because the world is shared by all of them. An object left
    // half built would show in the count even if it never became a root.
    const std::size_t objects = world_->objectCount();
    std::vector<ContentError> errors;
    std::vector<zarq::PendingFind> finds;
    const auto roots = resources().BuildFile(path, c.scene, errors, &finds);
    EXPECT_TRUE(roots.empty());
    // The failed scene lookup case also holds a valid {"find": "Bad"}. That lookup must not be
    // handed out either, since the object waiting for it is gone.
    EXPECT_TRUE(finds.empty());
    EXPECT_EQ(world_->objectCount(), objects);
    EXPECT_TRUE(world_->roots().empty());
    // Zero for both counts: a mover that was built before the error turned up must go without
    // having been created or destroyed as far as its hooks can tell.
    EXPECT_EQ(HookCount::created, 0);
    EXPECT_EQ(HookCount::destroyed, 0);
    // The checks below read errors[0], which does not exist in an empty list. Moving on with a
    // recorded failure lets the remaining cases still run.
    if (errors.empty()) {
      ADD_FAILURE() << "no error";
      continue;
    }
    EXPECT_EQ(errors[0].file, path + ".json");
    // In a JSON pointer a slash within a key is written ~1, so a fault in the note key "//" is
    // found at "/~1~1".
    EXPECT_EQ(errors[0].pointer, c.pointer);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }

  // Loading and spawning fail soft with one tagged log line per error.
  content_.Write("Bad", R"({"name": "Bad", "components": [{"type": "ProbeMover", "count": 1.5}]})");
  // The log is emptied so that the first line read below is the one from this Spawn.
  world_->log().Clear();
  EXPECT_EQ(resources().Spawn("Bad"), nullptr);
  // A line is made of the tag, the file, the pointer and the message, parted by a colon and a
  // space.
  EXPECT_EQ(world_->log().lines().at(0).text,
            "CONTENT: Bad.json: /components/0/count: expected an int32 (a whole number)");
  EXPECT_TRUE(world_->roots().empty());
}

// The targets outside are real files with valid JSON, so a refusal cannot be mistaken for a file
// that is not there. Each case is also checked for its reason, so being refused on other grounds
// does not pass.
TEST_F(Content, ResourcePathsStayInsideTheContentRoot) {
  content_.Write("Sub/Inner", R"({"name": "Inner"})");
  WriteFile(content_.outside() / "Secret.json", R"({"name": "Secret"})");
  WriteFile(content_.outside() / "Deep" / "Secret.json", R"({"name": "Secret"})");
  // The links have harmless names with no ".." in them, so the text of the path gives nothing
  // away. Just resolving it on disk shows where it leads.
  fs::create_directory_symlink(content_.outside(), content_.root() / "LinkOut");
  // The link carries the .json ending because resource paths are given without it: the case
  // "FileOut" opens this name.
  fs::create_symlink(content_.outside() / "Secret.json", content_.root() / "FileOut.json");
  fs::create_directory_symlink(content_.root() / "Sub", content_.root() / "LinkIn");

  struct Case {
    // A std::string, not a C string, because one case has a NUL inside. "Sub/Inner" is 9
    // characters, and with the NUL and the x it is 11. The length is given so that the tail is not
    // cut off.
    std::string path;
    const char* reason;
  };
  const Case cases[] = {
      {(content_.root() / "Sub/Inner").string(), "is absolute"},
      {"/etc/passwd", "is absolute"},
      {"../outside/Secret", R"(has an empty, "." or ".." part)"},
      {"Sub/../../outside/Secret", R"(has an empty, "." or ".." part)"},
      {"Sub/..", R"(has an empty, "." or ".." part)"},
      {"./Sub/Inner", R"(has an empty, "." or ".." part)"},
      {"Sub//Inner", R"(has an empty, "." or ".." part)"},
      {"Sub/", R"(has an empty, "." or ".." part)"},
      {"", "is empty"},
      {"Sub\\Inner", "has a backslash"},
      {"..\\outside\\Secret", "has a backslash"},
      {std::string("Sub/Inner\0x", 11), "has a NUL character"},
      {"LinkOut/Secret", "resolves outside the content root"},
      {"LinkOut/Deep/Secret", "resolves outside the content root"},
      {"FileOut", "resolves outside the content root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    zarq::Json json;
    std::vector<ContentError> errors;
    EXPECT_FALSE(resources().ReadJson(c.path, json, errors));
    // Exactly one error is wanted: a refused path must not go on to be reported as unreadable too.
    if (errors.size() != 1u) {
      ADD_FAILURE() << errors.size() << " errors";
      continue;
    }
    // The error names the path as it was asked for, with the ending added, and not what it
    // resolved to. For the empty path that is just ".json".
    EXPECT_EQ(errors[0].file, c.path + ".json");
    EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << errors[0].message;
  }
  // Every loader goes through the same door.
  EXPECT_EQ(resources().LoadTemplate("LinkOut/Secret"), nullptr);
  EXPECT_EQ(resources().Spawn("../outside/Secret"), nullptr);
  EXPECT_TRUE(world_->roots().empty());
  // The whole log is searched because the refused Spawn just above writes to it as well. An error
  // about the file as a whole shows its place as "/".
  EXPECT_NE(LogText().find("CONTENT: LinkOut/Secret.json: /: resource path \"LinkOut/Secret\" "
                           "resolves outside the content root"),
            std::string::npos)
      << LogText();

  // A link that stays inside the root is followed.
  const SceneObject* inner = resources().LoadTemplate("LinkIn/Inner");
  ASSERT_NE(inner, nullptr) << LogText();
  EXPECT_EQ(inner->name, "Inner");
}

TEST_F(Content, ASpawnedCopysReferencesPointIntoTheCopyAndTwoCopiesAreIndependent) {
  SceneObject* original = resources().LoadTemplate("Rig");
  ASSERT_NE(original, nullptr) << LogText();
  // A loaded template is held outside the scene, which is why its movers have received no hooks
  // when the copies are counted below.
  EXPECT_FALSE(original->live());
  ExpectRigPointsInto(*original);
  SceneObject& elsewhere = world_->CreateObject("Elsewhere");
  // Set on the template after loading, so that both spawns below copy it along with the references
  // that came from the file.
  original->GetComponent<ProbeLinks>()->outside = &elsewhere;

  SceneObject* first = resources().Spawn("Rig");
  SceneObject* second = resources().Spawn("Rig");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->live());
  EXPECT_NE(first, second);
  ExpectRigPointsInto(*first);
  ExpectRigPointsInto(*second);
  // The template is checked again after two spawns: wiring a copy must not turn the template's own
  // references towards it.
  ExpectRigPointsInto(*original);
  // A reference to something outside the template stays as it was.
  EXPECT_EQ(first->GetComponent<ProbeLinks>()->outside.get(), &elsewhere);
  EXPECT_EQ(second->GetComponent<ProbeLinks>()->outside.get(), &elsewhere);
  EXPECT_EQ(HookCount::created, 4);  // two movers in each copy, none in the original

  // A component field and a transform are changed in one copy, on a child and not on the root, so
  // that sharing anywhere below the root would show in the other copy or in the template.
  first->Find("Arm")->GetComponent<ProbeMover>()->speed = 7.0f;
  first->Find("Arm")->transform().localPosition = Vec3(0, 9, 0);
  EXPECT_EQ(second->Find("Arm")->GetComponent<ProbeMover>()->speed, 2.0f);
  EXPECT_EQ(original->Find("Arm")->GetComponent<ProbeMover>()->speed, 2.0f);
  EXPECT_EQ(second->Find("Arm")->transform().localPosition, Vec3(1, 0, 0));

  world_->Destroy(*first);
  // The destroyed hooks are counted after a step has run. Two is the number of movers in the first
  // copy; the second one's stay alive.
  world_->Step(1.0 / 60.0);
  EXPECT_EQ(HookCount::destroyed, 2);
  ExpectRigPointsInto(*second);

  // A copy of a spawned copy is wired to itself too.
  SceneObject& third = resources().Spawn(*second);
  ExpectRigPointsInto(third);
  ExpectRigPointsInto(*second);
}

TEST_F(Content, KeptCopiesSpawnAsBuiltOnesAndGoWithTheTemplates) {
  SceneObject* original = resources().LoadTemplate("Rig");
  ASSERT_NE(original, nullptr) << LogText();
  SceneObject& parent = world_->CreateObject("Parent");
  const std::size_t before = world_->objectCount();
  resources().KeepCopies(*original, 2);
  // The number is how many should be waiting, not how many to add. Asking for 1 while 2 wait
  // changes nothing, as the next line checks.
  resources().KeepCopies(*original, 1);  // two wait already
  EXPECT_EQ(resources().keptCopies(*original), 2u);
  // A rig is three objects, Rig, Arm and Hand, so two waiting copies add 6. They count as objects
  // of the world although they are not live.
  EXPECT_EQ(world_->objectCount(), before + 6);
  EXPECT_EQ(HookCount::created, 0);  // waiting copies are not in the scene
  EXPECT_EQ(world_->FindByName("Arm"), nullptr);

  // The kept ones first, then built ones, each the same as a built one wherever it goes.
  SceneObject& first = resources().Spawn(*original, &parent);
  // The three calls differ in parent and pose on purpose. With two copies kept, the first two
  // calls use them up and the third has to build one.
  SceneObject& second = resources().Spawn(*original, Vec3(0, 5, 0), zarq::kNoRotation);
  SceneObject& third = resources().Spawn(*original, &parent);
  EXPECT_EQ(resources().keptCopies(*original), 0u);
  // Taking a kept copy makes no new objects. The 6 that waited are now in the scene, and the third
  // rig brings 3 more, so the sum is 9.
  EXPECT_EQ(world_->objectCount(), before + 9);
  for (const SceneObject* copy : {&first, &second, &third}) {
    EXPECT_TRUE(copy->live());
    // A copy that waited must come out with no trace of it, as visible in the hierarchy as the one
    // built on the spot.
    EXPECT_TRUE(copy->shownInHierarchy());
    ExpectRigPointsInto(*copy);
  }
  // Three copies with two movers each. For kept copies the hook comes when they are spawned, not
  // when they are made.
  EXPECT_EQ(HookCount::created, 6);
  // Children stand in the order of spawning, whether kept or built. The second copy was given no
  // parent and so is missing here.
  EXPECT_THAT(parent.children(), ::testing::ElementsAre(&first, &third));
  EXPECT_EQ(second.transform().position(), Vec3(0, 5, 0));
  EXPECT_EQ(first.Find("Arm")->transform().localPosition, Vec3(1, 0, 0));

  // What waits when the templates are let go goes too, without a hook; the spawned stay.
  resources().KeepCopies(*original, 1);
  EXPECT_EQ(world_->objectCount(), before + 12);
  // The template goes although its spawned copies are still in the scene, so the original pointer
  // must not be used after this. The count falls from 12 to 6 over the base.
  resources().ReleaseUnused();  // the template's three objects and the waiting copy's
  world_->Step(1.0 / 60.0);
  EXPECT_EQ(world_->objectCount(), before + 6);
  EXPECT_EQ(HookCount::destroyed, 0);
  // The first copy still points into itself once its template is gone, so none of its references
  // led back there.
  ExpectRigPointsInto(first);
}

// A parent that is both moved and turned makes the two readings of a pose differ, so a mix-up
// between world and local cannot pass by chance.
TEST_F(Content, SpawningKeepsTheWorldPoseOrTheLocalOne) {
  content_.Write("Posed", R"({"name": "Posed", "position": [1, 2, 3], "rotation": [0, 90, 0]})");
  const SceneObject* original = resources().LoadTemplate("Posed");
  ASSERT_NE(original, nullptr) << LogText();
  SceneObject& parent = world_->CreateObject("Parent");
  parent.transform().localPosition = Vec3(10, 0, 0);
  parent.transform().SetLocalEulerAngles(Vec3(0, 180, 0));

  auto expectNear = [](Vec3 actual, Vec3 expected) {
    // Both lambdas are called many times, and a failure inside one reports the lambda's own line.
    // The trace adds the expected vector, which tells the calls apart.
    SCOPED_TRACE(::testing::Message()
                 << "expected " << expected.x << ", " << expected.y << ", " << expected.z);
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  };
  auto expectSameRotation = [](zarq::Quat actual, zarq::Quat expected) {
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    // Comparing the parts one by one could fail for equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
  };

  // With true the copy stays where the original stands in the world, so its local pose has to make
  // up for the parent.
  SceneObject& kept = resources().Spawn(*original, &parent, true);
  EXPECT_EQ(kept.parent(), &parent);
  expectNear(kept.transform().position(), Vec3(1, 2, 3));
  expectSameRotation(kept.transform().rotation(), original->transform().rotation());

  SceneObject& local = resources().Spawn(*original, &parent, false);
  expectNear(local.transform().localPosition, Vec3(1, 2, 3));
  // The half turn about y makes the local (1, 2, 3) into (-1, 2, -3), and the parent's 10 along x
  // brings it to (9, 2, -3).
  expectNear(local.transform().position(), Vec3(9, 2, -3));

  // A position and rotation given in the call are world values even when a parent is given too.
  SceneObject& placed = resources().Spawn(*original, Vec3(0, 0, 5), zarq::kNoRotation, &parent);
  expectNear(placed.transform().position(), Vec3(0, 0, 5));
  expectSameRotation(placed.transform().rotation(), zarq::kNoRotation);

  // A copy of a live object under a moved parent, taken out to the top level.
  SceneObject& child = world_->CreateObject("Child", &parent);
  child.transform().localPosition = Vec3(1, 0, 0);
  // The child is at local x = 1 under the turned parent, so at x = 9 in the world. Taken to the
  // top level it must stay there; keeping the local pose would put it at 1.
  SceneObject& loose = resources().Spawn(child, nullptr, true);
  EXPECT_EQ(loose.parent(), nullptr);
  expectNear(loose.transform().position(), child.transform().position());
  expectSameRotation(loose.transform().rotation(), child.transform().rotation());
}

TEST_F(Content, AnInstanceOfATemplateTakesItsOverrides) {
  // One instance entry shows three outcomes: a component type that the template's object has is
  // changed in place, one it lacks is added, and listed children join those from the template.
  content_.Write("Holder", R"({"name": "Holder",
    "components": [{"type": "ProbeMover", "speed": 3, "target": "Holder/RigB/Arm/Hand",
                    "partner": "Holder/RigB"}],
    "children": [{"instance": "Rig", "name": "RigB", "position": [0, 0, 5],
                  "components": [{"type": "ProbeMover", "speed": 9, "partner": "Holder"},
                                 {"type": "ProbeBadge"}],
                  "children": [{"name": "Extra"}]}]})");
  // Spawned, not just loaded, so the checks cover the building of the instance inside its holder
  // and the copying of the result.
  SceneObject* holder = resources().Spawn("Holder");
  ASSERT_NE(holder, nullptr) << LogText();
  SceneObject* rig = holder->Find("RigB");
  ASSERT_NE(rig, nullptr);
  const auto* rigMover = rig->GetComponent<ProbeMover>();
  const auto* holderMover = holder->GetComponent<ProbeMover>();

  EXPECT_EQ(rig->transform().localPosition, Vec3(0, 0, 5));
  EXPECT_EQ(rig->GetComponents<ProbeMover>().size(), 1u);  // overridden, not added
  EXPECT_EQ(rigMover->speed, 9.0f);
  EXPECT_EQ(rigMover->count, 4);  // what the override leaves alone comes from the template
  // The rig's own mover has no partner in its file. The override points out of the instance to the
  // object that holds it, which the holder's file may name by path.
  EXPECT_EQ(rigMover->partner.get(), holderMover);
  EXPECT_NE(rig->GetComponent<ProbeBadge>(), nullptr);
  ASSERT_EQ(rig->children().size(), 2u);
  // The template's children come first, and what the instance adds follows them.
  EXPECT_EQ(rig->children()[0]->name, "Arm");
  EXPECT_EQ(rig->children()[1]->name, "Extra");
  // The override of speed to 9 belongs to the instance's root. The mover on Arm keeps the 2 from
  // the template.
  EXPECT_EQ(rig->Find("Arm")->GetComponent<ProbeMover>()->speed, 2.0f);
  // The instance's own references point into the instance; the file refers to it by its new
  // name.
  const auto& links = *rig->GetComponent<ProbeLinks>();
  // The template's file writes this reference as "Rig", a name that the instance no longer has. It
  // still leads to the renamed object.
  EXPECT_EQ(links.self.get(), rig);
  EXPECT_EQ(links.nested.hops.at(1).to.get(), rig->Find("Arm"));
  EXPECT_EQ(rig->Find("Arm")->GetComponent<ProbeMover>()->partner.get(), rigMover);
  EXPECT_EQ(holderMover->target.get(), rig->Find("Arm/Hand"));
  EXPECT_EQ(holderMover->partner.get(), rigMover);

  // The template itself is untouched by its instance's overrides.
  const SceneObject* original = resources().LoadTemplate("Rig");
  ASSERT_NE(original, nullptr);
  EXPECT_EQ(original->name, "Rig");
  EXPECT_EQ(original->GetComponent<ProbeMover>()->speed, 1.0f);
  EXPECT_EQ(original->GetComponent<ProbeBadge>(), nullptr);
  EXPECT_EQ(original->children().size(), 1u);
  ExpectRigPointsInto(*original);
}

// Notes are for whoever reads the file: in a scene, an object, an instance and a component
// they change nothing of what is built.
TEST_F(Content, NotesAreReadPastWhereverTheyStand) {
  // Both forms of note appear, a single string and a list of strings. The other forms are refused
  // in the error table of the loader test.
  content_.Write("Scenes/Noted", R"({"//": "a scene to try",
    "objects": [{"name": "Holder", "//": ["two lines", "of note"],
                 "components": [{"type": "ProbeMover", "//": "moves", "speed": 3}],
                 "children": [{"instance": "Rig", "//": "a copy", "name": "RigB"}]}]})");
  std::vector<ContentError> errors;
  // This scene has no lookups by name or type, so no list is passed to collect them.
  const auto roots = resources().BuildFile("Scenes/Noted", true, errors, nullptr);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front().ToString());
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->GetComponent<ProbeMover>()->speed, 3.0f);
  ASSERT_NE(roots[0]->Find("RigB"), nullptr);
  // The instance entry has a note and a name but no components, so the speed is the template's 1.
  EXPECT_EQ(roots[0]->Find("RigB")->GetComponent<ProbeMover>()->speed, 1.0f);
}

}  // namespace
