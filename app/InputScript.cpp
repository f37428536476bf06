/*
 * Turns a stream of JSON lines into a list of ScriptEvents, stopping at the first line it cannot
 * accept. ParseInputScript reads and numbers the lines and hands each parsed object to ParseEvent,
 * which checks the time, picks the event kind by the key it finds and fills the fields that kind
 * uses. The helpers share one convention: they return false and put the reason in "why", and the
 * caller adds the line number. Events come back in file order, unsorted.
 */
#include "app/InputScript.h"

#include <set>

#include "app/SimUi.h"
#include "engine/core/JsonParse.h"

namespace zarq {
namespace {

using Json = nlohmann::json;

// Each key is tested with contains() before it is indexed, because indexing a const JSON object
// with a missing key is undefined. "out" is written only when both coordinates are good.
bool ReadPosition(const Json& event, ScriptEvent& out, std::string& why) {
  const auto x = event.contains("x") ? FloatOf(event["x"]) : std::nullopt;
  const auto y = event.contains("y") ? FloatOf(event["y"]) : std::nullopt;
  if (!x || !y) {
    why = "needs \"x\" and \"y\" in screen pixels";
    return false;
  }
  out.x = *x;
  out.y = *y;
  return true;
}

bool ReadPhase(const Json& value, ScriptEvent& out, std::string& why) {
  static const std::set<std::string> phases = {"down", "move", "up"};
  // The type test must come first: get<std::string>() throws on a value that is not a string.
  if (!value.is_string() || !phases.count(value.get<std::string>())) {
    why = "the phase must be \"down\", \"move\" or \"up\"";
    return false;
  }
  out.phase = value.get<std::string>();
  return true;
}

// Refuses misspelt keys instead of ignoring them. It also refuses a line that names two events:
// with both "pointer" and "key" the pointer branch runs first and reports "key" as unexpected.
bool AllowOnly(const Json& line, std::initializer_list<const char*> keys, std::string& why) {
  for (const auto& [key, value] : line.items()) {
    bool known = false;
    for (const char* allowed : keys) known = known || key == allowed;
    if (!known) {
      why = "unexpected key \"" + key + "\"";
      return false;
    }
  }
  return true;
}

bool ParseEvent(const Json& line, ScriptEvent& out, std::string& why) {
  if (!line.is_object()) {
    why = "expected a JSON object";
    return false;
  }
  // The time is checked before the kind, so a line lacking both is reported for its missing "t".
  const auto t = line.contains("t") ? DoubleOf(line["t"]) : std::nullopt;
  if (!t || *t < 0.0) {
    why = "needs \"t\", the time in seconds (0 or more)";
    return false;
  }
  out.t = *t;
  if (line.contains("pointer")) {
    out.kind = ScriptEvent::Kind::Pointer;
    return AllowOnly(line, {"t", "pointer", "x", "y"}, why) &&
           ReadPhase(line["pointer"], out, why) && ReadPosition(line, out, why);
  }
  if (line.contains("touch")) {
    out.kind = ScriptEvent::Kind::Touch;
    const Json& touch = line["touch"];
    if (!AllowOnly(line, {"t", "touch"}, why)) return false;
    if (!touch.is_object() || !touch.contains("id") || !IntOf(touch["id"]) ||
        !touch.contains("phase")) {
      why = "a touch needs \"id\" (a whole number), \"phase\", \"x\" and \"y\"";
      return false;
    }
    out.fingerId = *IntOf(touch["id"]);
    return ReadPhase(touch["phase"], out, why) && ReadPosition(touch, out, why);
  }
  if (line.contains("key")) {
    out.kind = ScriptEvent::Kind::Key;
    if (!AllowOnly(line, {"t", "key", "down"}, why)) return false;
    if (!line["key"].is_string() || !line.contains("down") || !line["down"].is_boolean()) {
      why = "a key event needs \"key\" (a string) and \"down\" (true or false)";
      return false;
    }
    out.name = line["key"].get<std::string>();
    out.down = line["down"].get<bool>();
    return true;
  }
  if (line.contains("axis")) {
    out.kind = ScriptEvent::Kind::Axis;
    if (!AllowOnly(line, {"t", "axis", "value"}, why)) return false;
    const auto value = line.contains("value") ? FloatOf(line["value"]) : std::nullopt;
    if (!line["axis"].is_string() || !value) {
      why = "an axis event needs \"axis\" (a string) and \"value\" (a number)";
      return false;
    }
    out.name = line["axis"].get<std::string>();
    out.value = *value;
    return true;
  }
  if (line.contains("call")) {
    out.kind = ScriptEvent::Kind::Call;
    if (!AllowOnly(line, {"t", "call", "arg"}, why)) return false;
    const Json& call = line["call"];
    // A call that is not a string becomes an empty target, which has no '#' and so fails the test
    // below with the same message.
    const std::string target = call.is_string() ? call.get<std::string>() : "";
    const std::size_t hash = target.find('#');
    const std::size_t dot = target.rfind('.');
    // The path, component and operation must all be non-empty. In "Canvas/Next#UIButton.Press"
    // hash is 11, dot is 20 and the size is 26, so it passes; "A#.Go" has hash 1 and dot 2, which
    // is below hash + 2, and is refused. The last dot counts, so dots in the path alone do not
    // help.
    if (hash == std::string::npos || hash == 0 || dot == std::string::npos || dot < hash + 2 ||
        dot + 1 == target.size()) {
      why = "a call names \"OBJECTPATH#Component.Operation\"";
      return false;
    }
    out.name = target;
    out.arg = line.contains("arg") ? line["arg"] : Json(nullptr);
    return true;
  }
  if (line.contains("app")) {
    out.kind = ScriptEvent::Kind::App;
    if (!AllowOnly(line, {"t", "app"}, why)) return false;
    static const std::set<std::string> events = {"pause", "resume", "quit"};
    if (!line["app"].is_string() || !events.count(line["app"].get<std::string>())) {
      why = "\"app\" is \"pause\", \"resume\" or \"quit\"";
      return false;
    }
    out.phase = line["app"].get<std::string>();
    return true;
  }
  if (line.contains("press")) return ParsePressEvent(line, out, why);
  why = "names no event (pointer, touch, key, axis, call, app or press)";
  return false;
}

}  // namespace

std::optional<std::vector<ScriptEvent>> ParseInputScript(std::istream& text, std::string* error) {
  std::vector<ScriptEvent> events;
  std::string line;
  int number = 0;
  while (std::getline(text, line)) {
    ++number;
    // Blank lines are skipped but still counted, so the number in an error matches the file. The
    // '\r' lets files with Windows line ends have blank lines too.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    JsonParse json = ParseJson(line);
    ScriptEvent event;
    event.line = number;
    // Starts as the JSON parser's message, with the place in the document when there is one;
    // ParseEvent replaces it if the JSON was sound but the event was not.
    std::string why = json.pointer.empty() ? json.error : json.pointer + ": " + json.error;
    if (!json.ok() || !ParseEvent(json.value, event, why)) {
      if (error) *error = "input line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    events.push_back(std::move(event));
  }
  return events;
}

}  // namespace zarq
