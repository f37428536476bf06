/*
 * Runs the game for a set number of frames and turns what happened into a JSON report. RunSim
 * builds a world, loads one scene, then for each frame fires the script events that are due before
 * it steps the world by a fixed interval. Trace samples the watches between frames, while the
 * Report functions read the world once, after the last frame. They write into one ordered object,
 * so the order of their calls is the order of the keys. The world dies with RunSim, so whatever
 * the report needs must be copied out before it returns.
 */
#include "app/Sim.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/SimUi.h"

#include "engine/camera/CameraDirector.h"
#include "engine/content/Scenes.h"
#include "engine/core/Invoke.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/QualitySettings.h"

namespace zarq {

void FireScriptEvent(World& world, const ScriptEvent& event) {
  Input& input = world.service<Input>();
  const Vec2 at{event.x, event.y};
  switch (event.kind) {
    case ScriptEvent::Kind::Pointer:
      // Any phase other than "down" and "move" counts as a release, here and for touches below.
      if (event.phase == "down")
        input.PointerDown(at);
      else if (event.phase == "move")
        input.PointerMove(at);
      else
        input.PointerUp(at);
      break;
    case ScriptEvent::Kind::Touch: {
      const TouchPhase phase = event.phase == "down"   ? TouchPhase::Began
                               : event.phase == "move" ? TouchPhase::Moved
                                                       : TouchPhase::Ended;
      input.TouchEvent(event.fingerId, phase, at);
      break;
    }
    case ScriptEvent::Kind::Key:
      input.KeyEvent(event.name, event.down);
      break;
    case ScriptEvent::Kind::Axis:
      input.SetAxis(event.name, event.value);
      break;
    case ScriptEvent::Kind::Call: {
      std::string why;
      // A failed call does not stop the run; it only leaves an error naming the script's line in
      // the log.
      if (!InvokeByPath(world, event.name, event.arg, &why))
        world.log().Error("SIM: input line " + std::to_string(event.line) + ": " + why);
      break;
    }
    case ScriptEvent::Kind::Press:
      FirePress(world, event);
      break;
    case ScriptEvent::Kind::App:
      if (event.phase == "pause")
        world.SendAppPaused(true);
      else if (event.phase == "resume")
        world.SendAppPaused(false);
      else
        world.SendAppQuits();
      break;
  }
}

namespace {

using Report = nlohmann::ordered_json;

// Game times are sums of frame times; a report reads better as 1.25 than 1.2499999999999998.
double ReportTime(double t) {
  return std::round(t * 1e6) / 1e6;
}

Report WatchValues(World& world, const std::vector<std::string>& expressions) {
  // Starts as an object so that a run without watches reports {} and not null.
  Report values = Report::object();
  for (const std::string& expression : expressions)
    values[expression] = EvaluateWatch(world, expression);
  return values;
}

// Samples every watch each `interval` seconds of game time: once before the first frame, then
// at the end of the first frame at or after each multiple of the interval. A frame that passes
// several multiples gives one sample; while the game is paused (time scale 0) none is due.
class Trace {
 public:
  explicit Trace(double interval) : interval_(interval) {}

  void TakeWhenDue(World& world, const std::vector<std::string>& expressions) {
    const double now = world.time().time();
    // Game time is a sum of frame times and may land a hair short of a multiple; the 1e-9 still
    // counts it as reached. next_ starts at 0, so the call before the first frame takes a sample.
    if (now + 1e-9 < next_) return;
    // Moves to the first multiple after now, not one interval on: with interval 0.5 and now 1.3,
    // floor(2.6) + 1 = 3 gives 1.5. The interval must be above zero, as it divides here.
    next_ = (std::floor((now + 1e-9) / interval_) + 1.0) * interval_;
    Report sample = {{"t", ReportTime(now)}};
    // Kept in a named variable because items() only refers to the object it walks.
    const Report values = WatchValues(world, expressions);
    for (const auto& [expression, value] : values.items())
      if (!sample.contains(expression)) sample[expression] = value;
    samples_.push_back(std::move(sample));
  }
  const Report& samples() const { return samples_; }

 private:
  double interval_;
  double next_ = 0.0;
  Report samples_ = Report::array();
};

// Each report entry is built by one function, so that a new entry is one more call.
void ReportRun(Report& report, World& world) {
  report["frames"] = world.time().frameCount();
  report["time"] = world.time().time();
  report["realTime"] = world.time().realTimeSinceStartup();
  report["scene"] = world.service<Scenes>().activeScene();
}

void ReportStore(Report& report, const SettingsStore& store) {
  report["store"] = store.ToJson();
  Report saves = Report::array();
  for (const SettingsStore::Save& save : store.saves())
    saves.push_back({{"t", ReportTime(save.time)}, {"realTime", ReportTime(save.realTime)}});
  report["saves"] = saves;
}

void ReportLog(Report& report, World& world) {
  Report log = Report::array();
  for (const LogLine& line : world.log().lines()) log.push_back(line.text);
  report["log"] = log;
}

void ReportServices(Report& report, World& world) {
  report["analytics"] = world.service<Analytics>().ToJson();
  report["notifications"] = world.service<Notifications>().ToJson();
  report["quality"] = world.service<QualitySettings>().ToJson();
  // The camera director is optional: without one the report has no "camera" key.
  if (const CameraDirector* cameras = world.FindService<CameraDirector>())
    report["camera"] = cameras->Report(world);
  // Created before the services add to them, so these keys are there, as empty lists, even when
  // nothing was recorded.
  for (const char* key : {"haptics", "sounds", "music"}) report[key] = Report::array();
  for (const auto* service : world.services()) service->AddToReport(report);
}

}  // namespace

bool RunSim(const SimOptions& options, nlohmann::ordered_json& report, std::string* error) {
  std::unique_ptr<World> world = MakeWorld(options.platform);
  if (!world->service<Scenes>().LoadNow(options.scene)) {
    // On this path `report` is left untouched; the world's log lines follow the message, as they
    // may tell why the load failed.
    if (error) *error = "the scene \"" + options.scene + "\" could not be loaded";
    for (const LogLine& line : world->log().lines())
      if (error) *error += "\n" + line.text;
    return false;
  }
  // A frame count wins over seconds, and with neither the run lasts one second. Taking off 1e-9
  // keeps rounding noise from adding a frame: 0.07 s at 100 fps multiplies to 7.000000000000001,
  // which would round up to 8 but gives 7.
  const long frames =
      options.frames
          ? *options.frames
          : static_cast<long>(std::ceil(options.seconds.value_or(1.0) * options.fps - 1e-9));
  const double interval = 1.0 / options.fps;
  // Lines need not come in time order: each fires at its own time, and lines of the same
  // time keep their file order.
  std::vector<ScriptEvent> input = options.input;
  std::stable_sort(input.begin(), input.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
  std::optional<Trace> trace;
  if (options.trace) {
    trace.emplace(*options.trace);
    trace->TakeWhenDue(*world, options.watch);
  }
  std::size_t next = 0;
  bool quit = false;
  for (long frame = 0; frame < frames && !quit; ++frame) {
    // Script time comes from the frame's number, so it gathers no rounding error and runs on while
    // game time stands still.
    const double now = static_cast<double>(frame) * interval;
    // An event fires before the first frame that starts at or after its time: at 60 fps, t = 0.02
    // waits for frame 2 (0.033). One later than the last frame's start does not fire.
    while (next < input.size() && input[next].t <= now + 1e-9) {
      const ScriptEvent& event = input[next++];
      FireScriptEvent(*world, event);
      // A scripted quit still lets the other events due now fire and this frame step; the loop
      // ends after that.
      quit = quit || (event.kind == ScriptEvent::Kind::App && event.phase == "quit");
    }
    world->Step(interval);
    // The game asked to quit by itself, so the components have not been told yet. After a scripted
    // quit they have, and `quit` prevents a second message.
    if (world->quitRequested() && !quit) {
      world->SendAppQuits();
      quit = true;
    }
    if (trace) trace->TakeWhenDue(*world, options.watch);
  }

  report = Report::object();
  ReportRun(report, *world);
  report["watch"] = WatchValues(*world, options.watch);
  if (trace) report["trace"] = trace->samples();
  ReportStore(report, world->service<SettingsStore>());
  ReportLog(report, *world);
  ReportServices(report, *world);
  return true;
}

}  // namespace zarq
