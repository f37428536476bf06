#pragma once
// The sim's input script: JSON lines, each with "t" (seconds since start) and one event.
//   {"t": 0.5, "pointer": "down", "x": 540, "y": 400}
//   {"t": 0.6, "touch": {"id": 1, "phase": "move", "x": 560, "y": 400}}
//   {"t": 1.0, "key": "J", "down": true}
//   {"t": 1.0, "axis": "Horizontal", "value": -1}
//   {"t": 2.0, "call": "Canvas/Next#UIButton.Press", "arg": 3}
//   {"t": 2.5, "call": "Shelf#Rack.Place", "arg": [2, "Top", 0.5]}   (several parameters)
//   {"t": 5.0, "app": "pause"}
//   {"t": 6.0, "press": "ZarqPrefab/GameUI/Canvas/Pause"}  (taps a control: app/SimUi.h)
// Events fire in the first frame at or after their time, in file order.
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zarq {

struct ScriptEvent {
  enum class Kind { Pointer, Touch, Key, Axis, Call, App, Press };
  int line = 0;
  double t = 0.0;
  Kind kind = Kind::Pointer;
  std::string phase;  // pointer and touch: down, move, up; app: pause, resume, quit
  int fingerId = 0;
  float x = 0.0f;
  float y = 0.0f;
  std::string name;  // key, axis, the call's target "PATH#Type.Operation", the pressed path
  bool down = false;
  float value = 0.0f;
  nlohmann::json arg;  // the call's argument: null for none, a list for several
};

// Parses a whole script. On the first bad line returns nothing and says which line and why.
std::optional<std::vector<ScriptEvent>> ParseInputScript(std::istream& text, std::string* error);

}  // namespace zarq
