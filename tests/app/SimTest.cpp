// The sim in process: when script events fire relative to the frames, and what a watch
// expression reads from a nested value.
#include "app/Sim.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/content/Scenes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/input/Input.h"
#include "tests/support/Fixtures.h"

namespace zarq {
namespace {

using ::testing::ElementsAreArray;

struct SimStop {
  float at = 0.0f;
  std::string label;
  static void Describe(RecordBuilder<SimStop>& r) {
    r.Field("at", &SimStop::at).Field("label", &SimStop::label);
  }
};

struct SimZone {
  std::string id;
  Vec3 center{0.0f};
  std::vector<SimStop> stops;
  static void Describe(RecordBuilder<SimZone>& r) {
    r.Field("id", &SimZone::id).Field("center", &SimZone::center).Field("stops", &SimZone::stops);
  }
};

// Writes what reaches it to the log, with the index of the frame it happens in.
class SimProbe : public Component {
 public:
  std::string label;
  std::vector<int> counts;
  SimZone zone;

  void Mark(int value) { Note("mark " + std::to_string(value), world().time().frameCount()); }
  void OnFrame() override {
    const Input& input = world().service<Input>();
    const long frame = world().time().frameCount() - 1;
    if (input.pointerPressedThisFrame())
      Note(fmt::format("pointer down {} {}", input.pointerPosition().x, input.pointerPosition().y),
           frame);
    if (input.KeyPressedThisFrame("J")) Note("key J", frame);
    if (input.Axis("Horizontal") != 0.0f)
      Note(fmt::format("axis {}", input.Axis("Horizontal")), frame);
    for (const Touch& touch : input.touches())
      if (touch.phase == TouchPhase::Began)
        Note(fmt::format("touch {} {} {}", touch.fingerId, touch.position.x, touch.position.y),
             frame);
  }
  void OnAppPaused(bool paused) override {
    Note(paused ? "paused" : "resumed", world().time().frameCount());
  }
  void OnAppQuits() override { Note("quits", world().time().frameCount()); }

  static void Describe(TypeBuilder<SimProbe>& type) {
    type.Field("label", &SimProbe::label)
        .Field("counts", &SimProbe::counts)
        .Field("zone", &SimProbe::zone)
        .Operation("Mark", &SimProbe::Mark);
  }

 private:
  void Note(const std::string& what, long frame) {
    // Only the probe at the top speaks, so that each event is noted once.
    if (object().name == "Probe") world().log().Info(fmt::format("frame {} {}", frame, what));
  }
};
ZARQ_REGISTER(SimProbe);

SimOptions FixtureOptions() {
  return test::FixtureSim("sim", "Probe");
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
  options.frames = 30;
  options.input = *events;
  nlohmann::ordered_json report;
  ASSERT_TRUE(RunSim(options, report, &error)) << error;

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
      {"NoSuchSimProbe.label", R"({"error": "unknown component type NoSuchSimProbe"})"},
      {"SimProbe", R"({"error": "expected Type.field or OBJECTPATH#Type.field"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_EQ(EvaluateWatch(*world, c.expression), nlohmann::json::parse(c.expected));
  }
}

}  // namespace
}  // namespace zarq
