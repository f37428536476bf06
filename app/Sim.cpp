#include "app/Sim.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraDirector.h"
#include "engine/content/Scenes.h"
#include "engine/core/Invoke.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/QualitySettings.h"

namespace zarq {
namespace {

using Json = nlohmann::json;

std::vector<std::string> SplitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

Component* FindWatched(World& world, const std::string& path, const TypeInfo& type) {
  if (!path.empty()) {
    SceneObject* object = world.FindByPath(path);
    return object ? object->GetComponent(type) : nullptr;
  }
  for (Component* component : world.FindAll<Component>(false))
    if (component->isActive() && type.isInstance(*component)) return component;
  return nullptr;
}

}  // namespace

void FireScriptEvent(World& world, const ScriptEvent& event) {
  Input& input = world.service<Input>();
  const Vec2 at{event.x, event.y};
  switch (event.kind) {
    case ScriptEvent::Kind::Pointer:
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
      if (!InvokeByPath(world, event.name, event.arg, &why))
        world.log().Error("SIM: input line " + std::to_string(event.line) + ": " + why);
      break;
    }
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

Json EvaluateWatch(World& world, const std::string& expression) {
  const std::size_t hash = expression.find('#');
  const std::string path = hash == std::string::npos ? "" : expression.substr(0, hash);
  const std::vector<std::string> steps =
      SplitDots(hash == std::string::npos ? expression : expression.substr(hash + 1));
  if (steps.size() < 2) return Json{{"error", "expected Type.field or OBJECTPATH#Type.field"}};
  const TypeInfo* type = TypeRegistry::Instance().Find(steps[0]);
  if (!type) return Json{{"error", "unknown component type " + steps[0]}};
  Component* component = FindWatched(world, path, *type);
  if (!component) return nullptr;
  const FieldInfo* field = component->type().FindField(steps[1]);
  // Any component can be switched off (a light, say) without a field of its own for it.
  const bool readsSwitch = !field && steps[1] == "enabled";
  if (!field && !readsSwitch) return Json{{"error", steps[0] + " has no field " + steps[1]}};
  Json value =
      readsSwitch ? Json(component->enabled()) : field->write(component->type().self(*component));
  for (std::size_t i = 2; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    if (value.is_object() && value.contains(step)) {
      value = Json(value[step]);
    } else if (value.is_array() && !step.empty() &&
               step.find_first_not_of("0123456789") == std::string::npos && step.size() < 10 &&
               std::stoul(step) < value.size()) {
      value = Json(value[std::stoul(step)]);
    } else {
      return Json{{"error", "no \"" + step + "\" in the value"}};
    }
  }
  return value;
}

bool RunSim(const SimOptions& options, nlohmann::ordered_json& report, std::string* error) {
  std::unique_ptr<World> world = MakeWorld(options.platform);
  if (!world->service<Scenes>().LoadNow(options.scene)) {
    if (error) *error = "the scene \"" + options.scene + "\" could not be loaded";
    for (const LogLine& line : world->log().lines())
      if (error) *error += "\n" + line.text;
    return false;
  }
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
  std::size_t next = 0;
  bool quit = false;
  for (long frame = 0; frame < frames && !quit; ++frame) {
    const double now = static_cast<double>(frame) * interval;
    while (next < input.size() && input[next].t <= now + 1e-9) {
      const ScriptEvent& event = input[next++];
      FireScriptEvent(*world, event);
      quit = quit || (event.kind == ScriptEvent::Kind::App && event.phase == "quit");
    }
    world->Step(interval);
    if (world->quitRequested() && !quit) {
      world->SendAppQuits();
      quit = true;
    }
  }

  report = nlohmann::ordered_json::object();
  report["frames"] = world->time().frameCount();
  report["time"] = world->time().time();
  report["realTime"] = world->time().realTimeSinceStartup();
  report["scene"] = world->service<Scenes>().activeScene();
  nlohmann::ordered_json watch = nlohmann::ordered_json::object();
  for (const std::string& expression : options.watch)
    watch[expression] = EvaluateWatch(*world, expression);
  report["watch"] = watch;
  report["store"] = world->service<SettingsStore>().ToJson();
  nlohmann::ordered_json log = nlohmann::ordered_json::array();
  for (const LogLine& line : world->log().lines()) log.push_back(line.text);
  report["log"] = log;
  report["analytics"] = world->service<Analytics>().ToJson();
  report["notifications"] = world->service<Notifications>().ToJson();
  report["quality"] = world->service<QualitySettings>().ToJson();
  if (const CameraDirector* cameras = world->FindService<CameraDirector>())
    report["camera"] = cameras->Report(*world);
  for (const char* key : {"haptics", "sounds", "music"})
    report[key] = nlohmann::ordered_json::array();
  for (const auto* service : world->services()) service->AddToReport(report);
  return true;
}

}  // namespace zarq
