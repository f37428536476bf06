#pragma once
// What the engine knows of a component or record type: its name, how to make and copy one,
// which per-frame hooks it has, its fields and its named operations. Content loading, button
// bindings, animation events, delayed calls by name and the sim's watches all go through it.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace zarq {

class Component;
class SceneObject;
class ReadContext;
class RefRemap;

// The argument of a named operation.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;
enum class ArgKind { None, Bool, Int, Float, String, Enum, Object };

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  const std::string* NameOf(int value) const;
  const int* ValueOf(std::string_view name) const;
};

struct Operation {
  std::string name;
  ArgKind arg = ArgKind::None;
  const EnumInfo* enumeration = nullptr;
  std::function<void(Component&, const OperationArg&)> call;
};

struct FieldInfo {
  std::string name;
  std::string kind;  // for messages: "float", "list of reference to SceneObject", ...
  // `self` points at the component or record that holds the field.
  std::function<void(void* self, const nlohmann::json& value, ReadContext& context)> read;
  std::function<nlohmann::json(const void* self)> write;
  std::function<void(void* self, const RefRemap& remap)> remap;
};

enum HookFlag : unsigned {
  kHookFrame = 1u << 0,
  kHookPhysicsStep = 1u << 1,
  kHookAfterFrame = 1u << 2,
  // Most components ignore "stays", which a scene of still triggers sends every step.
  kHookTriggerStays = 1u << 3,
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::function<void*(Component&)> self;
  std::function<bool(const Component&)> isInstance;
  unsigned hooks = 0;
  bool registered = false;
  std::vector<FieldInfo> fields;
  std::vector<Operation> operations;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const Operation* FindOperation(std::string_view operationName) const;
};

// A plain record type's fields, for nested values such as a camera-zone record.
struct RecordInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view fieldName) const;
};

}  // namespace zarq
