// Field kinds as content reads them and reports write them: every kind reads, writes back and
// reads again to the same value, and a value of the wrong kind names its file, its JSON pointer
// and what was expected.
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
using zarq::AssetRef;
using zarq::Color;
using zarq::ContentError;
using zarq::Json;
using zarq::Ref;
using zarq::SceneObject;
using zarq::Vec2;
using zarq::Vec3;

// The gap between 1 and 5 is deliberate working room for the tests: 2 is an integer that names no
// value and must be refused on reading, and 3 is cast in code to see how a nameless value is
// written.
enum class ProbeShade { Dark = 0, Light = 1, Glow = 5 };

}  // namespace

namespace zarq {
// Ties each name to its number for both directions: "Glow" and 5 read as the same value, and
// either is written back as "Glow". The same list supplies the text of a failed read, "Dark (0),
// Light (1), Glow (5)", so a change here changes the messages the table of bad values expects.
ZARQ_ENUM(ProbeShade, {"Dark", 0}, {"Light", 1}, {"Glow", 5});
}  // namespace zarq

namespace {

// The defaults matter to the tests: Skins/Red sets weight to 0.5, so a skin whose file was not
// read would show 1.0 instead. The fallback field lets one skin file name another, which is enough
// to build both a valid chain and a loop.
class ProbeSkin : public zarq::Asset {
 public:
  Color tint;
  float weight = 1.0f;
  AssetRef<ProbeSkin> fallback;  // an asset type that names its own kind
  static void Describe(zarq::RecordBuilder<ProbeSkin>& r) {
    r.Field("tint", &ProbeSkin::tint)
        .Field("weight", &ProbeSkin::weight)
        .Field("fallback", &ProbeSkin::fallback);
  }
};
ZARQ_REGISTER_ASSET(ProbeSkin);

// A second asset type, needed so that a ProbeSkin reference can name a file that exists and parses
// but holds the wrong kind of asset.
class ProbeSound : public zarq::Asset {
 public:
  float volume = 1.0f;
  static void Describe(zarq::RecordBuilder<ProbeSound>& r) {
    r.Field("volume", &ProbeSound::volume);
  }
};
ZARQ_REGISTER_ASSET(ProbeSound);

// A record held in a list inside another record, with a reference of its own, so that reading,
// writing and error pointers are tried two levels down. The initial values are what gets written
// for keys a file leaves out: {"at": 1} comes back with shade "Dark" and a null marker.
struct ProbeStop {
  float at = 0.0f;
  ProbeShade shade = ProbeShade::Dark;
  Ref<SceneObject> marker;
  static void Describe(zarq::RecordBuilder<ProbeStop>& r) {
    r.Field("at", &ProbeStop::at)
        .Field("shade", &ProbeStop::shade)
        .Field("marker", &ProbeStop::marker);
  }
};

// A plain struct that is neither a component nor an asset and has no registration line; having
// Describe is enough for it to be used as a field. Its name still turns up in messages, as in
// "ProbeZone has no field".
struct ProbeZone {
  std::string id;
  Vec3 center{0.0f};
  Ref<SceneObject> anchor;
  std::vector<ProbeStop> stops;
  static void Describe(zarq::RecordBuilder<ProbeZone>& r) {
    r.Field("id", &ProbeZone::id)
        .Field("center", &ProbeZone::center)
        .Field("anchor", &ProbeZone::anchor)
        .Field("stops", &ProbeZone::stops);
  }
};

// Carries the field kinds under test on one component, so a single file can exercise them
// together. To cover a new kind, add the member, its line in Describe, a value in both the input
// and the expected JSON of the round trip, and its bad values in the error table.
class KindsProbe : public zarq::Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  ProbeShade shade = ProbeShade::Dark;
  std::vector<ProbeShade> shades;
  Vec2 offset{0.0f};
  Vec3 where{0.0f};
  std::vector<Color> tints;
  Ref<SceneObject> target;
  // Refers to a component rather than an object. It reads from a bare path, where the field's own
  // type picks the component, or from an object with "path" and "type"; writing uses the longer
  // form.
  Ref<KindsProbe> peer;
  AssetRef<ProbeSkin> skin;
  std::vector<int> counts;
  std::vector<Ref<SceneObject>> targets;
  // The length is fixed, so a list in content may be shorter but not longer: [0.25, 0.75] leaves
  // the third element at 0, while four numbers are an error. The braces make that remaining zero
  // certain.
  std::array<float, 3> weights{};
  ProbeZone zone;

  static void Describe(zarq::TypeBuilder<KindsProbe>& type) {
    type.Field("flag", &KindsProbe::flag)
        .Field("count", &KindsProbe::count)
        .Field("speed", &KindsProbe::speed)
        .Field("label", &KindsProbe::label)
        .Field("shade", &KindsProbe::shade)
        .Field("shades", &KindsProbe::shades)
        .Field("offset", &KindsProbe::offset)
        .Field("where", &KindsProbe::where)
        .Field("tints", &KindsProbe::tints)
        .Field("target", &KindsProbe::target)
        .Field("peer", &KindsProbe::peer)
        .Field("skin", &KindsProbe::skin)
        .Field("counts", &KindsProbe::counts)
        .Field("targets", &KindsProbe::targets)
        .Field("weights", &KindsProbe::weights)
        .Field("zone", &KindsProbe::zone);
  }
};
ZARQ_REGISTER(KindsProbe);

// Two types that refer to each other: each one's description needs the other's.
class ProbeTail;
class ProbeHead : public zarq::Component {
 public:
  Ref<ProbeTail> tail;
  // Declared here and defined below, once ProbeTail has a body.
  static void Describe(zarq::TypeBuilder<ProbeHead>& type);
};
class ProbeTail : public zarq::Component {
 public:
  Ref<ProbeHead> head;
  static void Describe(zarq::TypeBuilder<ProbeTail>& type) { type.Field("head", &ProbeTail::head); }
};
// At this point both classes are complete, so describing a Ref<ProbeTail> field has the full type
// to work with. Moving the body back into ProbeHead would leave it with the forward declaration
// alone.
void ProbeHead::Describe(zarq::TypeBuilder<ProbeHead>& type) {
  type.Field("tail", &ProbeHead::tail);
}
ZARQ_REGISTER(ProbeHead);
ZARQ_REGISTER(ProbeTail);

using zarq::test::TempContent;

// Puts one error on each line for a failure message, so an unexpected count shows what was
// reported. An empty list gives an empty string.
std::string Listed(const std::vector<ContentError>& errors) {
  std::string text;
  for (const ContentError& error : errors) text += error.ToString() + "\n";
  return text;
}

class Reflection : public ::testing::Test {
 protected:
  // The two asset files are written before the world is made on the same directory. Tests add
  // their own files later, just before loading them by the name they wrote, without the extension.
  Reflection() {
    content_.Write("Skins/Red", R"({"asset": "ProbeSkin", "tint": "#ff0000", "weight": 0.5})");
    content_.Write("Sounds/Beep", R"({"asset": "ProbeSound", "volume": 0.25})");
    zarq::PlatformOptions options;
    options.content = content_.root();
    world_ = zarq::MakeWorld(options);
  }

  zarq::Resources& resources() { return world_->service<zarq::Resources>(); }
  std::string LogText() const { return zarq::test::LogText(world_->log()); }

  // Walks the registered field table over a live component, so the result holds the described
  // fields alone. There is no "type" key in it, and one has to be added before the JSON can stand
  // in a component list.
  static Json Written(const KindsProbe& probe) {
    return zarq::WriteFields(zarq::TypeOf<KindsProbe>().fields, &probe);
  }

  // Declared before the world so that it is destroyed after it: members go in reverse order, and
  // the content directory stays in place until the world that was given it has ended.
  TempContent content_{"reflection"};
  std::unique_ptr<zarq::World> world_;
};

TEST_F(Reflection, EveryFieldKindReadsWritesBackAndReadsAgainToTheSameValue) {
  // The input uses the looser spellings on purpose: an enum by number, a vector by named parts,
  // colours as three numbers, four numbers and hex, a short weights list, and a stop with one key.
  // Spot is a child listed after the component that refers to it, so the references point ahead in
  // the file.
  content_.Write("Kinds", R"({"name": "Kinds", "components": [{"type": "KindsProbe",
      "flag": true, "count": -7, "speed": 2.5, "label": "h\u00e9llo",
      "shade": 5, "shades": ["Light", 0, "Glow"],
      "offset": [0.5, -2], "where": {"x": 1, "z": 3},
      "tints": [[1, 0, 0], [0, 0.5, 1, 0.25], "#ff00ff", "#00ff0000"],
      "target": "Kinds/Spot", "peer": {"path": "Kinds/Spot", "type": "KindsProbe"},
      "skin": "Skins/Red", "counts": [3, 1, 2], "targets": ["Kinds", null, "Kinds/Spot"],
      "weights": [0.25, 0.75],
      "zone": {"id": "z1", "center": [1, 2, 3], "anchor": "Kinds/Spot",
               "stops": [{"at": 0.5, "shade": "Light", "marker": "Kinds"}, {"at": 1}]}}],
    "children": [{"name": "Spot", "components": [{"type": "KindsProbe", "peer": "Kinds/Spot"}]}]})");
  const SceneObject* kinds = resources().LoadTemplate("Kinds");
  ASSERT_NE(kinds, nullptr) << LogText();
  const SceneObject* spot = kinds->Find("Spot");
  const auto& probe = *kinds->GetComponent<KindsProbe>();
  const auto& spotProbe = *spot->GetComponent<KindsProbe>();

  // The values themselves, where the written form alone would not show a misread.
  EXPECT_EQ(probe.shade, ProbeShade::Glow);
  EXPECT_EQ(probe.where, Vec3(1, 0, 3));  // a partial vector keeps what it does not name
  EXPECT_EQ(probe.target.get(), spot);
  EXPECT_EQ(probe.peer.get(), &spotProbe);
  EXPECT_EQ(spotProbe.peer.get(), &spotProbe);  // a plain path to an object with one
  EXPECT_EQ(probe.zone.stops.at(0).marker.get(), kinds);
  ASSERT_TRUE(probe.skin);
  EXPECT_EQ(probe.skin->tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(probe.skin->weight, 0.5f);

  // The written form is uniform whatever spelling was read: enums by name, vectors as lists,
  // colours with four numbers, empty references as null. For example, shade 5 becomes "Glow",
  // {"x": 1, "z": 3} becomes [1, 0, 3] and "#00ff0000" becomes [0, 1, 0, 0]. The fractions are
  // exact in binary, so comparing for equality is sound.
  const Json expected = Json::parse(R"({
      "flag": true, "count": -7, "speed": 2.5, "label": "h\u00e9llo",
      "shade": "Glow", "shades": ["Light", "Dark", "Glow"],
      "offset": [0.5, -2], "where": [1, 0, 3],
      "tints": [[1, 0, 0, 1], [0, 0.5, 1, 0.25], [1, 0, 1, 1], [0, 1, 0, 0]],
      "target": "Kinds/Spot", "peer": {"path": "Kinds/Spot", "type": "KindsProbe"},
      "skin": "Skins/Red", "counts": [3, 1, 2], "targets": ["Kinds", null, "Kinds/Spot"],
      "weights": [0.25, 0.75, 0],
      "zone": {"id": "z1", "center": [1, 2, 3], "anchor": "Kinds/Spot",
               "stops": [{"at": 0.5, "shade": "Light", "marker": "Kinds"},
                         {"at": 1, "shade": "Dark", "marker": null}]}})");
  const Json written = Written(probe);
  EXPECT_EQ(written, expected) << written.dump(1);

  // What a report writes is content again.
  Json again = written;
  again["type"] = "KindsProbe";
  // The file is called Again but its root must still be named Kinds with a child Spot, because
  // reference paths start from the root object's name. Spot also needs its own KindsProbe, or the
  // peer reference would have nothing to find.
  content_.Write(
      "Again",
      Json{{"name", "Kinds"},
           {"components", Json::array({again})},
           {"children", Json::array({Json::parse(
                            R"({"name": "Spot", "components": [{"type": "KindsProbe"}]})")})}}
          .dump());
  const SceneObject* reread = resources().LoadTemplate("Again");
  ASSERT_NE(reread, nullptr) << LogText();
  const auto& rereadProbe = *reread->GetComponent<KindsProbe>();
  EXPECT_EQ(Written(rereadProbe), expected);
  // Both templates have an object at "Kinds/Spot"; the reference must land in the tree it was read
  // with, not in the one loaded earlier.
  EXPECT_EQ(rereadProbe.target.get(), reread->Find("Spot"));
  // An asset is loaded once and shared by everything that names it.
  EXPECT_EQ(rereadProbe.skin.get(), probe.skin.get());
}

TEST_F(Reflection, HexColoursAndUnnamedEnumValues) {
  // Six digits leave alpha at 1 and a further two set it. "#336699" gives red 0x33 / 255 = 51 /
  // 255 = 0.2, and the 80 that ends the second colour gives alpha 128 / 255, about 0.502.
  content_.Write("Hex", R"({"name": "Hex", "components": [{"type": "KindsProbe",
      "tints": ["#336699", "#FFFFFF80"]}]})");
  const SceneObject* hex = resources().LoadTemplate("Hex");
  ASSERT_NE(hex, nullptr);
  auto& probe = *hex->GetComponent<KindsProbe>();
  // Stops the test here if the list is short, since the indexing below would otherwise run past
  // its end.
  ASSERT_EQ(probe.tints.size(), 2u);
  EXPECT_FLOAT_EQ(probe.tints[0].r, 0x33 / 255.0f);
  EXPECT_FLOAT_EQ(probe.tints[0].g, 0x66 / 255.0f);
  EXPECT_FLOAT_EQ(probe.tints[0].b, 0x99 / 255.0f);
  EXPECT_FLOAT_EQ(probe.tints[0].a, 1.0f);
  EXPECT_FLOAT_EQ(probe.tints[1].a, 0x80 / 255.0f);

  // A value set in code that has no name is written as its number, which still reads.
  probe.shade = static_cast<ProbeShade>(3);
  EXPECT_EQ(Written(probe)["shade"], 3);
}

// Puts one bad value at a time into an otherwise good component and checks three things: nothing
// is built, exactly one error comes back, and that error has the right place and wording.
TEST_F(Reflection, AValueOfTheWrongKindNamesTheFilePointerAndWhatWasExpected) {
  struct Case {
    const char* field;  // the component's key and value, as JSON text
    // Compared exactly. List elements and record fields extend the pointer, as in
    // /components/0/shades/1, but a vector or colour is one value: a bad second number in "where"
    // is still reported at /components/0/where.
    const char* pointer;
    const char* message;
  };
  // The large numbers guard against silent narrowing. 2147483648 and -2147483649 lie one step
  // outside int32; 18446744073709551615 cut to 32 bits would pass as -1, and 4294967297 would pass
  // as 1, which is Light. A fraction-free 1.0 is refused for an enum as well. The message is
  // matched as a part of the real one, so an entry needs just its telling words.
  const Case cases[] = {
      {R"("enabled": "yes")", "/components/0/enabled", "expected a bool"},
      {R"("flag": 1)", "/components/0/flag", "expected a bool"},
      {R"("count": 1.5)", "/components/0/count", "expected an int32"},
      {R"("count": "3")", "/components/0/count", "expected an int32"},
      {R"("count": 2147483648)", "/components/0/count", "expected an int32"},
      {R"("count": -2147483649)", "/components/0/count", "expected an int32"},
      {R"("count": 18446744073709551615)", "/components/0/count", "expected an int32"},
      {R"("speed": "fast")", "/components/0/speed", "expected a float"},
      {R"("speed": true)", "/components/0/speed", "expected a float"},
      {R"("label": 3)", "/components/0/label", "expected a string"},
      {R"("shade": "Sideways")", "/components/0/shade", "Dark (0), Light (1), Glow (5)"},
      {R"("shade": 2)", "/components/0/shade", "expected a value of ProbeShade"},
      {R"("shade": 4294967297)", "/components/0/shade", "expected a value of ProbeShade"},
      {R"("shade": 1.0)", "/components/0/shade", "expected a value of ProbeShade"},
      {R"("shades": ["Light", "Sideways"])", "/components/0/shades/1", "ProbeShade"},
      {R"("offset": [1])", "/components/0/offset", "expected a 2-vector"},
      {R"("offset": {"q": 1})", "/components/0/offset", "expected a 2-vector"},
      {R"("offset": {"z": 1})", "/components/0/offset", "expected a 2-vector"},
      {R"("where": [1, "2", 3])", "/components/0/where", "expected a 3-vector"},
      {R"("where": "up")", "/components/0/where", "expected a 3-vector"},
      {R"("tints": [[1, 0]])", "/components/0/tints/0", "expected a colour"},
      {R"("tints": [[1, 0, "b"]])", "/components/0/tints/0", "expected a colour"},
      {R"("tints": ["#12345"])", "/components/0/tints/0", "expected a colour"},
      {R"("tints": ["#gg0000"])", "/components/0/tints/0", "expected a colour"},
      {R"("tints": ["red"])", "/components/0/tints/0", "expected a colour"},
      {R"("target": 5)", "/components/0/target", "expected a reference"},
      {R"("target": {"path": "Bad", "extra": 1})", "/components/0/target",
       R"(takes "path" and "type" only)"},
      {R"("target": {"path": "Bad", "type": "KindsProbe"})", "/components/0/target",
       "refers to an object; it takes no component"},
      {R"("target": "Bad/Nope")", "/components/0/target", R"(no object at "Bad/Nope")"},
      {R"("peer": {"path": "Bad", "type": "NoSuchProbeType"})", "/components/0/peer",
       R"(unknown component type "NoSuchProbeType")"},
      {R"("skin": 3)", "/components/0/skin", "expected the name of a ProbeSkin asset"},
      {R"("skin": "Skins/Missing")", "/components/0/skin",
       R"(the ProbeSkin asset "Skins/Missing" could not be loaded)"},
      {R"("skin": "Sounds/Beep")", "/components/0/skin",
       "Sounds/Beep.json: /asset: expected a ProbeSkin asset"},
      {R"("skin": "../Skins/Red")", "/components/0/skin", "resource path"},
      {R"("counts": {})", "/components/0/counts", "expected a list"},
      {R"("counts": [1, "x"])", "/components/0/counts/1", "expected an int32"},
      {R"("targets": ["Bad", "Bad/Nope"])", "/components/0/targets/1", "no object at"},
      {R"("weights": [1, 2, 3, 4])", "/components/0/weights", "at most 3"},
      {R"("weights": [1, "2"])", "/components/0/weights/1", "expected a float"},
      {R"("zone": 5)", "/components/0/zone", "expected an object with the fields of ProbeZone"},
      {R"("zone": {"bogus": 1})", "/components/0/zone/bogus", R"(ProbeZone has no field "bogus")"},
      {R"("zone": {"stops": [{"at": 1}, {"shade": "Nope"}]})", "/components/0/zone/stops/1/shade",
       "ProbeShade"},
      {R"("zone": {"anchor": "Bad/Nope"})", "/components/0/zone/anchor", "no object at"},
      {R"("zone": {"stops": [{}, {"marker": "Nope"}]})", "/components/0/zone/stops/1/marker",
       R"(no object at "Nope")"},
      // JSON pointer escaping of a key that holds "/" and "~".
      {R"("a/b~c": 1)", "/components/0/a~1b~0c", R"(KindsProbe has no field "a/b~c")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Wraps the case in a whole file; "flag": 1 gives {"name": "Bad", "components": [{"type":
    // "KindsProbe", "flag": 1}]}. The root is named Bad, which is why "Bad" resolves in the
    // reference cases and "Bad/Nope" does not.
    content_.Write("Bad", std::string(R"({"name": "Bad", "components": [{"type": "KindsProbe", )") +
                              c.field + "}]}");
    // Taken before the build so that objects left behind by a failed one show up as a difference.
    const std::size_t objects = world_->objectCount();
    std::vector<ContentError> errors;
    // The errors come back in a list here, which lets file, pointer and message be checked
    // separately instead of being searched for in log text.
    const auto roots = resources().BuildFile("Bad", false, errors, nullptr);
    EXPECT_TRUE(roots.empty());
    EXPECT_EQ(world_->objectCount(), objects);
    // Guards errors[0] below, and moves on to the next case rather than ending the test, so one
    // run shows every entry that fails. More than one error would mean a single mistake had been
    // reported twice.
    if (errors.size() != 1u) {
      ADD_FAILURE() << "expected one error, got:\n" << Listed(errors);
      continue;
    }
    // Holds for the asset cases too: when Sounds/Beep is the wrong kind, the error belongs to the
    // file that named it, and the asset's own file and pointer appear inside the message.
    EXPECT_EQ(errors[0].file, "Bad.json");
    EXPECT_EQ(errors[0].pointer, c.pointer);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

// Here the asset file itself is at fault, so pointers start at its root with no /components
// prefix.
TEST_F(Reflection, AnAssetFileOfTheWrongKindNamesItsOwnPointer) {
  struct Case {
    const char* text;
    const char* pointer;
    const char* message;
  };
  // Half of a loop that the second case closes: loading Odd needs Loop, and Loop needs Odd, which
  // is still being loaded. The error is expected on Odd's own fallback field, with the discovery
  // of the loop quoted in the message.
  content_.Write("Skins/Loop", R"({"asset": "ProbeSkin", "fallback": "Skins/Odd"})");
  // The last entry has no "asset" key, so there is no value to point at and the pointer is empty,
  // meaning the whole document.
  const Case cases[] = {
      {R"({"asset": "ProbeSkin", "weight": "heavy"})", "/weight", "expected a float"},
      {R"({"asset": "ProbeSkin", "fallback": "Skins/Loop"})", "/fallback",
       "Skins/Odd.json: /: the asset refers to itself through other assets"},
      {R"({"asset": "ProbeSkin", "fallback": "Sounds/Beep"})", "/fallback",
       "expected a ProbeSkin asset"},
      {R"({"asset": "ProbeSkin", "tnt": [1, 1, 1]})", "/tnt", R"(ProbeSkin has no field "tnt")"},
      {R"({"asset": "NoSuchProbeAsset"})", "/asset", "unknown asset type"},
      {R"({"tint": [1, 1, 1]})", "", "expected an asset"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same name is rewritten and loaded again for each case, so the loop depends on a failed
    // load not being remembered; otherwise later cases would get the first case's result.
    content_.Write("Skins/Odd", c.text);
    std::vector<ContentError> errors;
    EXPECT_EQ(resources().LoadAsset("Skins/Odd", zarq::AssetTypeOf<ProbeSkin>(), &errors), nullptr);
    if (errors.size() != 1u) {
      ADD_FAILURE() << "expected one error, got:\n" << Listed(errors);
      continue;
    }
    EXPECT_EQ(errors[0].file, "Skins/Odd.json");
    EXPECT_EQ(errors[0].pointer, c.pointer);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

TEST_F(Reflection, AnAssetNamesAnotherOfItsKind) {
  content_.Write("Skins/Layered", R"({"asset": "ProbeSkin", "fallback": "Skins/Red"})");
  // The kind includes the name of the asset type, which tells a skin field from a sound field.
  EXPECT_EQ(zarq::AssetTypeOf<ProbeSkin>().FindField("fallback")->kind, "asset ProbeSkin");
  const AssetRef<ProbeSkin> layered = resources().LoadAsset<ProbeSkin>("Skins/Layered");
  ASSERT_TRUE(layered) << LogText();
  // Compares addresses, not contents: asking for Skins/Red directly must give the very object that
  // the fallback already holds.
  EXPECT_EQ(layered->fallback.get(), resources().LoadAsset<ProbeSkin>("Skins/Red").get());
  EXPECT_EQ(layered->fallback->weight, 0.5f);
}

TEST_F(Reflection, TypesThatReferToEachOtherDescribeThemselvesAndRead) {
  // Describing either type involves the other, so this also checks that the two descriptions come
  // to an end instead of calling for each other without limit.
  EXPECT_EQ(zarq::TypeOf<ProbeHead>().FindField("tail")->kind, "reference to ProbeTail");
  EXPECT_EQ(zarq::TypeOf<ProbeTail>().FindField("head")->kind, "reference to ProbeHead");
  // The references run both ways through the tree, parent to child and child to parent. Both are
  // bare paths to objects, and the type of the field decides which component is taken there.
  content_.Write("Pair",
                 R"({"name": "Pair", "components": [{"type": "ProbeHead", "tail": "Pair/T"}],
                            "children": [{"name": "T", "components": [{"type": "ProbeTail", "head": "Pair"}]}]})");
  const SceneObject* pair = resources().LoadTemplate("Pair");
  ASSERT_NE(pair, nullptr);
  const ProbeTail* tail = pair->Find("T")->GetComponent<ProbeTail>();
  EXPECT_EQ(pair->GetComponent<ProbeHead>()->tail.get(), tail);
  EXPECT_EQ(tail->head.get(), pair->GetComponent<ProbeHead>());
}

}  // namespace
