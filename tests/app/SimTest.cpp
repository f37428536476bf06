// The sim in process: when script events fire relative to the frames, what a watch
// expression reads, how a trace samples it, operations of several parameters, and when the
// store was saved.
#include "app/Sim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/content/Scenes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Invoke.h"
#include "engine/input/Input.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "tests/support/Fixtures.h"

namespace zarq {
namespace {

using ::testing::ElementsAreArray;

// An element of SimZone's stops. Its members are registered by name in Describe, and those names
// are the steps a watch path takes, as in `zone.stops.1.label`.
struct SimStop {
  float at = 0.0f;
  std::string label;
  static void Describe(RecordBuilder<SimStop>& r) {
    r.Field("at", &SimStop::at).Field("label", &SimStop::label);
  }
};

// Holds a string, a vector and a list of records, so that one field gives a watch each kind of
// nesting to step through: by name, by index, and by index then name.
struct SimZone {
  std::string id;
  Vec3 center{0.0f};
  std::vector<SimStop> stops;
  static void Describe(RecordBuilder<SimZone>& r) {
    r.Field("id", &SimZone::id).Field("center", &SimZone::center).Field("stops", &SimZone::stops);
  }
};

// A saved record of the tests' own, loaded as an asset.
class SimRecord : public Asset {
 public:
  // Changed in memory by one test, which then reads 5 both through a probe's `record` reference
  // and through the type name alone.
  int levelInd = 0;
  static void Describe(RecordBuilder<SimRecord>& r) { r.Field("levelInd", &SimRecord::levelInd); }
};
// Registration is what lets an expression name the type by itself, as `SimRecord.levelInd` does.
ZARQ_REGISTER_ASSET(SimRecord);

// Writes what reaches it to the log, with the index of the frame it happens in.
class SimProbe : public Component {
 public:
  std::string label;
  std::vector<int> counts;
  SimZone zone;
  AssetRef<SimRecord> record;
  float elapsed = 0.0f;  // game seconds of the frames it has seen

  // Runs when a script event or a direct call reaches it, outside the step, so the frame count is
  // still the index of the frame about to run: 0 for an event at t = 0.
  void Mark(int value) { Note("mark " + std::to_string(value), world().time().frameCount()); }
  // Four parameters of four kinds, so that an argument list can go wrong in each place. A null
  // target is allowed and is logged as "nothing".
  void Place(int slot, const std::string& name, float at, SceneObject* target) {
    Note(fmt::format("place {} {} {} {}", slot, name, at, target ? target->path() : "nothing"),
         world().time().frameCount());
  }
  // Lets a script part game time from real time, which the trace and save tests depend on.
  void SetTimeScale(float scale) { world().time().SetTimeScale(scale); }
  void OnFrame() override {
    // The delta is game time, so at scale 0.5 a frame of 1/60 s adds only 1/120.
    elapsed += world().time().deltaTime();
    const Input& input = world().service<Input>();
    // By the time OnFrame runs the count already includes this frame, so one is taken off. That
    // gives input noted here the same index as a Mark called just before the step: both read frame
    // 4 for events at 0.051 s.
    const long frame = world().time().frameCount() - 1;
    if (input.pointerPressedThisFrame())
      Note(fmt::format("pointer down {} {}", input.pointerPosition().x, input.pointerPosition().y),
           frame);
    // True only in the frame of the press: the script never lets J go, yet the expected log has it
    // once, in frame 6.
    if (input.KeyPressedThisFrame("J")) Note("key J", frame);
    // Noted in every frame the axis is off zero, so a held value shows up as one line a frame
    // until the run ends.
    if (input.Axis("Horizontal") != 0.0f)
      Note(fmt::format("axis {}", input.Axis("Horizontal")), frame);
    // Only a touch's first frame is noted; a finger that stays down adds no more lines.
    for (const Touch& touch : input.touches())
      if (touch.phase == TouchPhase::Began)
        Note(fmt::format("touch {} {} {}", touch.fingerId, touch.position.x, touch.position.y),
             frame);
  }
  // Called ahead of the frame's step, like Mark, so the count needs no correction. Only the top
  // probe flushes, so one pause gives one save in the report however many probes the scene holds.
  void OnAppPaused(bool paused) override {
    Note(paused ? "paused" : "resumed", world().time().frameCount());
    // As the game saves its record when it is paused.
    if (object().name == "Probe") world().service<SettingsStore>().Flush();
  }
  void OnAppQuits() override { Note("quits", world().time().frameCount()); }

  // The strings here are the names that scripts, watches and the expected messages use, so a
  // renamed one must change there too. `enabled` can be watched without being listed.
  static void Describe(TypeBuilder<SimProbe>& type) {
    type.Field("label", &SimProbe::label)
        .Field("counts", &SimProbe::counts)
        .Field("zone", &SimProbe::zone)
        .Field("record", &SimProbe::record)
        .Field("elapsed", &SimProbe::elapsed)
        .Operation("Mark", &SimProbe::Mark)
        .Operation("Place", &SimProbe::Place)
        .Operation("SetTimeScale", &SimProbe::SetTimeScale);
  }

 private:
  // The caller passes the frame because the right index differs: the plain count outside the step,
  // one less inside OnFrame.
  void Note(const std::string& what, long frame) {
    // Only the probe at the top speaks, so that each event is noted once.
    if (object().name == "Probe") world().log().Info(fmt::format("frame {} {}", frame, what));
  }
};
ZARQ_REGISTER(SimProbe);

// Returns fresh options each time, so a test may change its own copy. The scene named here is for
// RunSim; tests that build a World themselves load theirs by name.
SimOptions FixtureOptions(const std::string& scene = "Probe") {
  return test::FixtureSim("sim", scene);
}

// For scripts that are meant to parse. EXPECT is used because ASSERT cannot return from a function
// with a result; after a parse error the test is marked failed and goes on with no events.
std::vector<ScriptEvent> Script(const std::string& lines) {
  std::istringstream text(lines);
  std::string error;
  auto events = ParseInputScript(text, &error);
  EXPECT_TRUE(events) << error;
  return events.value_or(std::vector<ScriptEvent>{});
}

// Equal, numbers within `tolerance`: positions and angles come out of float sums.
bool JsonNear(const nlohmann::json& actual, const nlohmann::json& expected, double tolerance) {
  // Numbers come before the type check because JSON keeps integers and floats as different types:
  // an expected `[1, 2, 3]` parses as integers, while a position holds floats, and line-by-line
  // type equality would refuse them.
  if (actual.is_number() && expected.is_number())
    return std::abs(actual.get<double>() - expected.get<double>()) <= tolerance;
  // Equal sizes also matter to the object case below, which looks up only the expected keys: with
  // the same number of keys and each expected one found, the actual value can have no extra one.
  if (actual.type() != expected.type() || actual.size() != expected.size()) return false;
  if (actual.is_array()) {
    for (std::size_t i = 0; i < actual.size(); ++i)
      if (!JsonNear(actual[i], expected[i], tolerance)) return false;
    return true;
  }
  if (actual.is_object()) {
    for (const auto& [key, value] : expected.items())
      if (!actual.contains(key) || !JsonNear(actual[key], value, tolerance)) return false;
    return true;
  }
  // Strings, booleans and null have no tolerance and must match exactly.
  return actual == expected;
}

// Collects the texts alone, in log order, so that a whole log can be compared with a list of
// strings.
std::vector<std::string> LinesOf(const Log& log) {
  std::vector<std::string> lines;
  for (const LogLine& line : log.lines()) lines.push_back(line.text);
  return lines;
}

TEST(Sim, ScriptEventsFireInTheFirstFrameAtOrAfterTheirTimeInFileOrder) {
  // At 60 frames a second, frame k starts at k/60 s.
  std::istringstream script(
      R"({"t": 0, "call": "Probe#SimProbe.Mark", "arg": 1}
{"t": 0.05, "call": "Probe#SimProbe.Mark", "arg": 2}
{"t": 0.051, "call": "Probe#SimProbe.Mark", "arg": 3}
{"t": 0.051, "pointer": "down", "x": 540, "y": 400}
{"t": 0.051, "call": "Probe#SimProbe.Mark", "arg": 4}
{"t": 0.1, "key": "J", "down": true}
{"t": 0.1, "axis": "Horizontal", "value": -1}
{"t": 0.1, "touch": {"id": 2, "phase": "down", "x": 10, "y": 20}}
{"t": 0.12, "app": "pause"}
{"t": 0.02, "call": "Probe#SimProbe.Mark", "arg": 5}
{"t": 0.12, "call": "Nowhere#SimProbe.Mark", "arg": 6}
{"t": 0.15, "app": "quit"}
{"t": 0.2, "call": "Probe#SimProbe.Mark", "arg": 7}
)");
  std::string error;
  auto events = ParseInputScript(script, &error);
  ASSERT_TRUE(events) << error;
  SimOptions options = FixtureOptions();
  // Far more than the script needs: the run must stop because of the quit, not the limit. Mark 7,
  // due in frame 12, would show up if it did not.
  options.frames = 30;
  options.input = *events;
  nlohmann::ordered_json report;
  ASSERT_TRUE(RunSim(options, report, &error)) << error;

  // Compared as a whole, so a missing, extra or misplaced line fails. The refused call is reported
  // by its line in the script, 11, not by its place in time order, and does not stop the events
  // after it.
  const std::vector<std::string> expected = {
      "frame 0 mark 1",
      "frame 2 mark 5",  // later in the file, earlier in time
      "frame 3 mark 2",  // 0.05 s is frame 3's start, within rounding
      "frame 4 mark 3",
      "frame 4 mark 4",
      "frame 4 pointer down 540 400",
      "frame 6 key J",
      "frame 6 axis -1",
      "frame 6 touch 2 10 20",
      "frame 7 axis -1",  // an axis holds its value
      "frame 8 paused",
      R"(SIM: input line 11: no object "Nowhere" in the scene)",
      "frame 8 axis -1",
      "frame 9 quits",
      "frame 9 axis -1",
  };
  // Unwraps the JSON strings so that the matcher compares plain strings.
  std::vector<std::string> log;
  for (const auto& line : report["log"]) log.push_back(line.get<std::string>());
  EXPECT_THAT(log, ElementsAreArray(expected));
  // Quitting ends the run after the frame it happens in.
  EXPECT_EQ(report["frames"], 10);
}

TEST(Sim, AWatchReadsIntoNestedValues) {
  std::unique_ptr<World> world = MakeWorld(FixtureOptions().platform);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Probe"));
  world->Step(1.0 / 60.0);
  struct Case {
    const char* expression;
    const char* expected;  // JSON
  };
  // Two kinds of failure are kept apart. An object that is not in the scene reads as plain null,
  // while a step, field or type that does not exist reads as an object with an `error`. The long
  // index is too large for any integer type and must be refused like any other missing step; a
  // trailing dot counts as a step with an empty name.
  const Case cases[] = {
      {"SimProbe.label", R"("root")"},  // the first active one, in hierarchy order
      {"Probe/Child#SimProbe.label", R"("child")"},
      {"Hidden#SimProbe.label", R"("hidden")"},
      {"SimProbe.zone",
       R"({"id": "z", "center": [1, 2, 3], "stops": [{"at": 0.5, "label": "a"}, {"at": 1.5, "label": "b"}]})"},
      {"SimProbe.zone.center.1", "2"},
      {"Probe#SimProbe.zone.stops.1.label", R"("b")"},
      {"SimProbe.zone.stops.0", R"({"at": 0.5, "label": "a"})"},
      {"SimProbe.counts.2", "30"},
      {"Nowhere#SimProbe.label", "null"},
      {"SimProbe.zone.stops.2", R"({"error": "no \"2\" in the value"})"},
      {"SimProbe.zone.stops.99999999999999999999999",
       R"({"error": "no \"99999999999999999999999\" in the value"})"},
      {"SimProbe.zone.center.x", R"({"error": "no \"x\" in the value"})"},
      {"SimProbe.zone.stops.0.at.0", R"({"error": "no \"0\" in the value"})"},
      {"SimProbe.zone.radius", R"({"error": "no \"radius\" in the value"})"},
      {"SimProbe.zone.", R"({"error": "no \"\" in the value"})"},
      {"SimProbe.radius", R"({"error": "SimProbe has no field radius"})"},
      {"SimProbe.enabled", "true"},  // every component can be switched off
      {"Probe/Off#SimProbe.enabled", "false"},
      {"SimProbe.enabled.0", R"({"error": "no \"0\" in the value"})"},
      {"NoSuchSimProbe.label", R"({"error": "unknown component or asset type NoSuchSimProbe"})"},
      {"SimProbe",
       R"({"error": "expected Type.field, OBJECTPATH#Type.field or OBJECTPATH#shown, #self, #childCount, #Transform.position..."})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // Exact comparison works here because the fractions, 0.5 and 1.5, have exact float values, and
    // JSON compares an integer with a float by value.
    EXPECT_EQ(EvaluateWatch(*world, c.expression), nlohmann::json::parse(c.expected));
  }
}

TEST(Sim, AWatchReadsAnObjectItsTransformAndAssetsBehindReferences) {
  std::unique_ptr<World> world = MakeWorld(FixtureOptions("Watch").platform);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Watch"));
  world->Step(1.0 / 60.0);
  // The saved record and a renderer's own material change in memory; nothing is saved.
  world->FindByPath("Base")->GetComponent<SimProbe>()->record->levelInd = 5;
  // Changes the renderer's own copy of the material. The shared asset keeps its color, so the
  // cases below expect green through the renderer but `[1, 0.5, 0.25, 1]` through `Material`.
  world->FindByPath("Base/Arm")
      ->GetComponent<Renderer>()
      ->material(0)
      ->SetColor("_Tint", Color{0.0f, 1.0f, 0.0f, 1.0f});
  struct Case {
    const char* expression;
    const char* expected;  // JSON
  };
  // The arm's world position follows from its parent: Base stands at (1, 2, 3) turned 90 degrees
  // about y, so the local offset (0, 0, 2) becomes (2, 0, 0) and the sum is (3, 2, 3).
  const Case cases[] = {
      {"Base#shown", "true"},
      {"Base/Hidden#shown", "false"},
      {"Base/Hidden#self", "false"},
      {"Base/Hidden/Inner#self", "true"},  // shown itself, hidden by its parent
      {"Base/Hidden/Inner#shown", "false"},
      {"Base#childCount", "2"},
      {"Base/Hidden/Inner#childCount", "0"},
      {"Nowhere#shown", "null"},
      {"Base#Transform.position", "[1, 2, 3]"},
      {"Base#Transform.rotation", "[0, 90, 0]"},
      // A quarter turn about y takes the child's +z to +x.
      {"Base/Arm#Transform.position", "[3, 2, 3]"},
      {"Base/Arm#Transform.localPosition", "[0, 0, 2]"},
      {"Base/Arm#Transform.rotation", "[10, 90, 0]"},
      {"Base/Arm#Transform.localRotation", "[10, 0, 0]"},
      {"Base/Arm#Transform.localScale", "[1, 0.5, 2]"},
      {"Base/Arm#Transform.position.0", "3"},
      {"Nowhere#Transform.position", "null"},
      {"Transform.position",
       R"({"error": "a transform belongs to an object: PATH#Transform.position"})"},
      {"Base#Transform.up", R"({"error": "Transform has no up"})"},
      {"Base#Transform.position.3", R"({"error": "no \"3\" in the value"})"},
      {"Base#Transform",
       R"({"error": "expected PATH#Transform.position, .rotation, .localPosition, .localRotation or .localScale"})"},
      // Through a reference into the asset: the renderer's own copy, not the shared one.
      {"Base/Arm#Renderer.materials.0", R"("Materials/Tint")"},
      {"Base/Arm#Renderer.materials.0.shader", R"("Flat")"},
      {"Base/Arm#Renderer.materials.0.colors.0.value", "[0, 1, 0, 1]"},
      {"Base/Arm#Renderer.materials.0.floats.0", R"({"name": "_Gloss", "value": 0.75})"},
      {"Base/Arm#Renderer.materials.0.sheen", R"({"error": "no \"sheen\" in the value"})"},
      {"Base/Arm#Renderer.materials.1.shader", R"({"error": "no \"1\" in the value"})"},
      {"Base#SimProbe.record", R"("Records/Saved")"},
      {"Base#SimProbe.record.levelInd", "5"},
      // An asset type alone: the loaded asset of that type.
      {"SimRecord.levelInd", "5"},
      {"Material.colors.0.value", "[1, 0.5, 0.25, 1]"},
      {"SimRecord.coins", R"({"error": "SimRecord has no field coins"})"},
      {"Base#SimRecord.levelInd",
       R"({"error": "SimRecord is an asset type: watch it as SimRecord.field"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    const nlohmann::json value = EvaluateWatch(*world, c.expression);
    // World positions and rotations pass through float trigonometry, so they are compared within
    // 1e-4, and the value read is printed on a mismatch.
    EXPECT_TRUE(JsonNear(value, nlohmann::json::parse(c.expected), 1e-4)) << value.dump();
  }
}

TEST(Sim, ATraceSamplesEveryWatchAtIntervalsOfGameTime) {
  SimOptions options = FixtureOptions();
  options.watch = {"Probe#SimProbe.elapsed", "Probe/Child#self"};
  // Counted in game seconds, while `seconds` below is real time: 0.5 s at full speed and 0.5 s at
  // half speed make 0.75 s of game, hence samples at 0, 0.25, 0.5 and 0.75.
  options.trace = 0.25;
  options.seconds = 1.0;
  // Half speed from half a second on: the last half second of real time is a quarter of game.
  options.input = Script(R"({"t": 0.5, "call": "Probe#SimProbe.SetTimeScale", "arg": 0.5}
)");
  nlohmann::ordered_json report;
  std::string error;
  ASSERT_TRUE(RunSim(options, report, &error)) << error;
  const auto& trace = report["trace"];
  // Must stop the test on a wrong size, since the loop and the last check index four entries
  // without looking.
  ASSERT_EQ(trace.size(), 4u) << trace.dump();
  const double times[] = {0.0, 0.25, 0.5, 0.75};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(trace[i]["t"], times[i]);
    // The probe's own sum of float deltas is only near the sample time, whereas `t` above is
    // exact. It is 0 in the first sample, which is therefore taken before any frame has added to
    // it.
    EXPECT_NEAR(trace[i]["Probe#SimProbe.elapsed"].get<double>(), times[i], 1e-4);
    EXPECT_EQ(trace[i]["Probe/Child#self"], true);
  }
  // The run ends at 0.75 s of game time, so the final reading and the last sample see the same
  // value.
  EXPECT_EQ(report["watch"]["Probe#SimProbe.elapsed"], trace[3]["Probe#SimProbe.elapsed"]);

  // An interval shorter than a frame gives one sample a frame.
  options.trace = 0.001;
  // Six frames of 1/60 s and the sample at the start make seven, the last at 0.1 s.
  options.seconds = 0.1;
  options.input.clear();
  ASSERT_TRUE(RunSim(options, report, &error)) << error;
  ASSERT_EQ(report["trace"].size(), 7u) << report["trace"].dump();
  EXPECT_EQ(report["trace"][6]["t"], 0.1);

  // Without a trace interval the report has no trace.
  options.trace.reset();
  // The same report object held a trace from the run before, so this also shows that a new run
  // leaves nothing of the old report behind.
  ASSERT_TRUE(RunSim(options, report, &error)) << error;
  EXPECT_FALSE(report.contains("trace"));
}

TEST(Sim, ACallPassesAListToAnOperationOfSeveralParameters) {
  std::unique_ptr<World> world = MakeWorld(FixtureOptions().platform);
  ASSERT_TRUE(world->service<Scenes>().LoadNow("Probe"));
  // After this one step the frame count is 1, which is why the accepted calls below log "frame 1".
  world->Step(1.0 / 60.0);
  // The part shared by the refusals that concern the list as a whole. A wrong element is refused
  // by its position instead, counted from 1.
  const std::string kinds =
      "a list of 4 arguments [an int, a string, a float, the path of an object in the scene]";
  struct Case {
    const char* target;
    const char* arg;      // JSON
    std::string outcome;  // the log line, or why the call is refused
  };
  // An int must be a whole JSON number that fits: "2" is a string, 2.5 has a fraction, and
  // 3000000000 is above 2147483647. For the object, null is accepted but a path that finds nothing
  // is refused.
  const Case cases[] = {
      {"Probe#SimProbe.Place", R"([2, "top", 0.5, "Probe/Child"])",
       "frame 1 place 2 top 0.5 Probe/Child"},
      {"Probe#SimProbe.Place", R"([-1, "", 3, null])", "frame 1 place -1  3 nothing"},
      {"Probe#SimProbe.Place", "2", "SimProbe.Place takes " + kinds},
      {"Probe#SimProbe.Place", "null", "SimProbe.Place takes " + kinds},
      {"Probe#SimProbe.Place", R"([2, "top", 0.5])", "SimProbe.Place takes " + kinds + "; given 3"},
      {"Probe#SimProbe.Place", R"([2, "top", 0.5, null, 1])",
       "SimProbe.Place takes " + kinds + "; given 5"},
      {"Probe#SimProbe.Place", R"(["2", "top", 0.5, null])",
       "SimProbe.Place takes an int as argument 1"},
      {"Probe#SimProbe.Place", R"([2.5, "top", 0.5, null])",
       "SimProbe.Place takes an int as argument 1"},
      {"Probe#SimProbe.Place", R"([3000000000, "top", 0.5, null])",
       "SimProbe.Place takes an int as argument 1"},
      {"Probe#SimProbe.Place", R"([2, 7, 0.5, null])",
       "SimProbe.Place takes a string as argument 2"},
      {"Probe#SimProbe.Place", R"([2, "top", "0.5", null])",
       "SimProbe.Place takes a float as argument 3"},
      {"Probe#SimProbe.Place", R"([2, "top", 0.5, "Nowhere"])",
       "SimProbe.Place takes the path of an object in the scene as argument 4"},
      // One parameter takes the value itself, none takes nothing.
      {"Probe#SimProbe.Mark", "[1]", "SimProbe.Mark takes an int"},
      {"Probe#SimProbe.Mark", "4", "frame 1 mark 4"},
      {"Probe#AudioSource.Play", "[]", "\"Probe\" has no AudioSource"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " " + c.arg);
    // Each case must see only its own lines, as an accepted call is expected to leave exactly one
    // and a refused call none.
    world->log().Clear();
    std::string why;
    const bool called = InvokeByPath(*world, c.target, nlohmann::json::parse(c.arg), &why);
    const std::vector<std::string> log = LinesOf(world->log());
    // The start of the expected text tells the two kinds of case apart: only what the probe logs
    // begins with "frame ", so a new refusal text must not.
    if (c.outcome.rfind("frame ", 0) == 0) {
      EXPECT_TRUE(called) << why;
      EXPECT_THAT(log, ElementsAreArray({c.outcome}));
    } else {
      EXPECT_FALSE(called);
      EXPECT_EQ(why, c.outcome);
      EXPECT_TRUE(log.empty());
    }
  }

  // Content passes one argument at most: an operation of several is not called from there,
  // and says so.
  world->log().Clear();
  SimProbe& probe = *world->FindByPath("Probe")->GetComponent<SimProbe>();
  const Operation& place = *probe.type().FindOperation("Place");
  EXPECT_EQ(place.arg, ArgKind::Several);
  // Skips InvokeByPath and its checks and hands over a single argument, the way content does. The
  // operation must log the refusal and not run, so no "place" line appears.
  place.call(probe, OperationArg(2));
  // Refused as soon as it is asked for: no step follows, yet the log already holds the message.
  probe.CallLater("Place", 0.1f);
  EXPECT_THAT(LinesOf(world->log()),
              ElementsAreArray({
                  "CALLS: SimProbe.Place takes 4 arguments; content can pass it one at "
                  "most, so it is not called",
                  "CALLS: SimProbe.Place takes an argument and cannot be called later by "
                  "name",
              }));
}

// Each pause makes the top probe flush the store. The first comes after 0.25 s at full speed and
// 0.25 s at half, so at 0.25 + 0.125 = 0.375 s of game time; the next 0.25 s of real time adds
// 0.125 more, giving 0.5. A second pause saves again even with no resume between.
TEST(Sim, TheReportSaysWhenTheStoreWasSaved) {
  SimOptions options = FixtureOptions();
  options.seconds = 1.0;
  options.input = Script(R"({"t": 0.25, "call": "Probe#SimProbe.SetTimeScale", "arg": 0.5}
{"t": 0.5, "app": "pause"}
{"t": 0.75, "app": "pause"}
)");
  nlohmann::ordered_json report;
  std::string error;
  ASSERT_TRUE(RunSim(options, report, &error)) << error;
  EXPECT_EQ(report["saves"], nlohmann::ordered_json::parse(R"([
      {"t": 0.375, "realTime": 0.5}, {"t": 0.5, "realTime": 0.75}])"));

  // With no pause nothing is saved, and the report still has the key, with an empty list, unlike a
  // trace, which is left out.
  options.input.clear();
  ASSERT_TRUE(RunSim(options, report, &error)) << error;
  EXPECT_EQ(report["saves"], nlohmann::ordered_json::array());
}

}  // namespace
}  // namespace zarq
