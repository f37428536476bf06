/*
 * Turns a JSON argument into typed operation arguments and makes the call on a component. A call
 * by path splits the target text, finds the object, the component and the operation in that order,
 * then hands over to InvokeOperation, which can also be called directly. There each value passes
 * through Convert according to its parameter's kind, and the operation runs only after every
 * conversion has succeeded. A refusal returns false and, when the caller gave a `why`, explains
 * itself there.
 */
#include "engine/core/Invoke.h"

#include <fmt/core.h>
#include <array>
#include <span>

#include "engine/core/JsonParse.h"
#include "engine/core/World.h"

namespace zarq {
namespace {

// What a parameter of this kind takes, for messages.
std::string Expected(const OperationParam& param) {
  switch (param.kind) {
    case ArgKind::Bool:
      return "a bool";
    case ArgKind::Int:
      return "an int";
    case ArgKind::Float:
      return "a float";
    case ArgKind::String:
      return "a string";
    case ArgKind::Enum:
      return "a value of " + param.enumeration->name;
    case ArgKind::Object:
      return "the path of an object in the scene";
    case ArgKind::None:
    case ArgKind::Several:
      break;
  }
  return "no argument";
}

// For an Int and a String parameter this gives "a list of 2 arguments [an int, a string]".
std::string ExpectedList(const Operation& operation) {
  std::string list;
  for (const OperationParam& param : operation.params)
    list += (list.empty() ? "" : ", ") + Expected(param);
  return fmt::format("a list of {} arguments [{}]", operation.params.size(), list);
}

// False when `arg` is not of the parameter's kind.
bool Convert(const nlohmann::json& arg, const OperationParam& param, World& world,
             OperationArg& value) {
  switch (param.kind) {
    case ArgKind::Bool:
      if (!arg.is_boolean()) return false;
      value = arg.get<bool>();
      return true;
    case ArgKind::Int:
      // IntOf takes whole-number JSON only, so 2.0 is refused here, while a Float parameter takes
      // both 2 and 2.5.
      if (!IntOf(arg)) return false;
      value = *IntOf(arg);
      return true;
    case ArgKind::Float:
      if (!FloatOf(arg)) return false;
      value = *FloatOf(arg);
      return true;
    case ArgKind::String:
      if (!arg.is_string()) return false;
      value = arg.get<std::string>();
      return true;
    // A string must be one of the enum's names. A number must fit an int and also belong to a
    // named value, unless the enum is open, which takes any int.
    case ArgKind::Enum: {
      const EnumInfo& info = *param.enumeration;
      if (arg.is_string() && info.ValueOf(arg.get<std::string>())) {
        value = *info.ValueOf(arg.get<std::string>());
      } else if (IntOf(arg) && (info.open || info.NameOf(*IntOf(arg)))) {
        value = *IntOf(arg);
      } else {
        return false;
      }
      return true;
    }
    case ArgKind::Object: {
      // Null is a valid object argument and gives an empty reference; a path that finds nothing is
      // refused instead of becoming one.
      if (arg.is_null()) {
        value = Ref<SceneObject>();
        return true;
      }
      SceneObject* object = arg.is_string() ? world.FindByPath(arg.get<std::string>()) : nullptr;
      if (!object) return false;
      value = Ref<SceneObject>(object);
      return true;
    }
    case ArgKind::None:
    case ArgKind::Several:
      break;
  }
  // Neither kind holds a value: null passes with `value` left as it was, anything else is refused.
  return arg.is_null();
}

}  // namespace

bool InvokeOperation(Component& target, const Operation& operation, const nlohmann::json& arg,
                     World& world, std::string* why) {
  // Named only when refused: a call that goes through builds no string.
  auto refuse = [&](const std::string& message) {
    if (why) *why = target.type().name + "." + operation.name + " " + message;
    return false;
  };
  const std::vector<OperationParam>& params = operation.params;
  // A button's call takes its few arguments on the stack: a press makes no garbage.
  constexpr std::size_t kArgsInPlace = 4;
  std::array<OperationArg, kArgsInPlace> inPlace;
  // Two parameters use the first two places of `inPlace` and leave `many` empty; five make `many`
  // hold five. The span below only points into one of them, so both must live until the call
  // returns.
  std::vector<OperationArg> many(params.size() > kArgsInPlace ? params.size() : 0);
  const std::span<OperationArg> values =
      params.size() > kArgsInPlace ? std::span<OperationArg>(many)
                                   : std::span<OperationArg>(inPlace).first(params.size());
  if (params.empty()) {
    if (!arg.is_null()) return refuse("takes no argument");
  } else if (params.size() == 1) {
    // A single parameter takes the bare value: 5 fits an Int parameter, [5] does not.
    if (!Convert(arg, params[0], world, values[0])) return refuse("takes " + Expected(params[0]));
  } else {
    if (!arg.is_array()) return refuse("takes " + ExpectedList(operation));
    if (arg.size() != params.size())
      return refuse(fmt::format("takes {}; given {}", ExpectedList(operation), arg.size()));
    for (std::size_t i = 0; i < params.size(); ++i)
      if (!Convert(arg[i], params[i], world, values[i]))
        return refuse(fmt::format("takes {} as argument {}", Expected(params[i]), i + 1));
  }
  operation.callWith(target, std::span<const OperationArg>(values));
  return true;
}

bool InvokeByPath(World& world, const std::string& target, const nlohmann::json& arg,
                  std::string* why) {
  const std::size_t hash = target.find('#');
  // The first '#' ends the object path and the last '.' starts the operation:
  // "Room/Door#Hinge.Open" gives "Room/Door", "Hinge" and "Open". An object path may hold dots,
  // but they don't replace the one after '#': in "A.b#Hinge" the last dot comes before the '#', so
  // the text is refused.
  const std::size_t dot = target.rfind('.');
  if (hash == std::string::npos || dot == std::string::npos || dot < hash) {
    if (why) *why = "\"" + target + "\" is not OBJECTPATH#Type.Operation";
    return false;
  }
  const std::string path = target.substr(0, hash);
  const std::string typeName = target.substr(hash + 1, dot - hash - 1);
  const std::string operationName = target.substr(dot + 1);
  SceneObject* object = world.FindByPath(path);
  if (!object) {
    if (why) *why = "no object \"" + path + "\" in the scene";
    return false;
  }
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  // A type name the registry doesn't know ends in the same message as a known type the object
  // lacks.
  Component* component = type ? object->GetComponent(*type) : nullptr;
  if (!component) {
    if (why) *why = "\"" + path + "\" has no " + typeName;
    return false;
  }
  const Operation* operation = component->type().FindOperation(operationName);
  if (!operation) {
    if (why) *why = typeName + " has no operation \"" + operationName + "\"";
    return false;
  }
  return InvokeOperation(*component, *operation, arg, world, why);
}

}  // namespace zarq
