#include "engine/core/Invoke.h"

#include "engine/core/JsonParse.h"
#include "engine/core/World.h"

namespace zarq {

bool InvokeOperation(Component& target, const Operation& operation, const nlohmann::json& arg,
                     World& world, std::string* why) {
  auto refuse = [&](const std::string& expected) {
    if (why) *why = target.type().name + "." + operation.name + " takes " + expected;
    return false;
  };
  OperationArg value;
  switch (operation.arg) {
    case ArgKind::None:
      if (!arg.is_null()) return refuse("no argument");
      break;
    case ArgKind::Bool:
      if (!arg.is_boolean()) return refuse("a bool");
      value = arg.get<bool>();
      break;
    case ArgKind::Int:
      if (!IntOf(arg)) return refuse("an int");
      value = *IntOf(arg);
      break;
    case ArgKind::Float:
      if (!FloatOf(arg)) return refuse("a float");
      value = *FloatOf(arg);
      break;
    case ArgKind::String:
      if (!arg.is_string()) return refuse("a string");
      value = arg.get<std::string>();
      break;
    case ArgKind::Enum: {
      const EnumInfo& info = *operation.enumeration;
      if (arg.is_string() && info.ValueOf(arg.get<std::string>())) {
        value = *info.ValueOf(arg.get<std::string>());
      } else if (IntOf(arg) && info.NameOf(*IntOf(arg))) {
        value = *IntOf(arg);
      } else {
        return refuse("a value of " + info.name);
      }
      break;
    }
    case ArgKind::Object: {
      if (arg.is_null()) {
        value = Ref<SceneObject>();
        break;
      }
      SceneObject* object = arg.is_string() ? world.FindByPath(arg.get<std::string>()) : nullptr;
      if (!object) return refuse("the path of an object in the scene");
      value = Ref<SceneObject>(object);
      break;
    }
  }
  operation.call(target, value);
  return true;
}

bool InvokeByPath(World& world, const std::string& target, const nlohmann::json& arg,
                  std::string* why) {
  const std::size_t hash = target.find('#');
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
