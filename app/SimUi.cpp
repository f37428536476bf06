/*
 * Turns a "press" line of the script into a tap. ParsePressEvent stores the control's path in the
 * event's name; FirePress later finds the object, asks the interface whether it can be pressed,
 * and sends the tap or logs the reason.
 */
#include "app/SimUi.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UserInterface.h"

namespace zarq {

// The line must hold "press": indexing a const json object with a missing key is undefined.
bool ParsePressEvent(const nlohmann::json& line, ScriptEvent& out, std::string& why) {
  out.kind = ScriptEvent::Kind::Press;
  for (const auto& [key, value] : line.items())
    if (key != "t" && key != "press") {
      why = "unexpected key \"" + key + "\"";
      return false;
    }
  if (!line["press"].is_string() || line["press"].get<std::string>().empty()) {
    why = "\"press\" names the path of a control, \"Canvas/Next\"";
    return false;
  }
  out.name = line["press"].get<std::string>();
  return true;
}

void FirePress(World& world, const ScriptEvent& event) {
  const std::string where =
      "SIM: input line " + std::to_string(event.line) + ": cannot press \"" + event.name + "\": ";
  const UserInterface* ui = world.FindService<UserInterface>();
  SceneObject* object = world.FindByPath(event.name);
  if (!object || !ui) {
    world.log().Error(where + "there is no such object");
    return;
  }
  const std::string why = ui->WhyNotPressable(*object);
  if (!why.empty()) {
    world.log().Error(where + why);
    return;
  }
  const std::optional<ScreenRect> rect = ui->RectOnScreen(*object);
  // The midpoint of the corners: (100, 40) and (300, 80) give (200, 60).
  const Vec2 centre = (rect->min + rect->max) * 0.5f;
  Input& input = world.service<Input>();
  input.PointerDown(centre);
  input.PointerUp(centre);
}

}  // namespace zarq
