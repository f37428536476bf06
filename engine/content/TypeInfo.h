#pragma once
// What the engine knows of a component or record type: its name, how to make and copy one,
// which per-frame hooks it has, its fields and its named operations. Content loading, button
// bindings, animation events, delayed calls by name and the sim's watches all go through it.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace zarq {

class Component;
class SceneObject;
class ReadContext;
class RefRemap;

// One argument of a named operation.
using OperationArg = std::variant<std::monostate, bool, int, float, std::string, Ref<SceneObject>>;
// Several: the operation takes two or more parameters (see Operation::params).
enum class ArgKind { None, Bool, Int, Float, String, Enum, Object, Several };

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  // Open: a number outside `values` is read as it stands, with a warning, where the game
  // gives such a number a meaning of its own.
  bool open = false;
  const std::string* NameOf(int value) const;
  const int* ValueOf(std::string_view name) const;
};

struct OperationParam {
  ArgKind kind = ArgKind::None;
  const EnumInfo* enumeration = nullptr;  // for Enum
};

// Operations take at most this many parameters.
inline constexpr std::size_t kMaxOperationParams = 4;

struct Operation {
  std::string name;
  // The one parameter's kind: None for an operation of none, Several for two or more. Content
  // (animation events, bindings, delayed calls by name) passes one argument at most; only the
  // sim's script calls an operation of several.
  ArgKind arg = ArgKind::None;
  const EnumInfo* enumeration = nullptr;
  // With the one argument; for an operation of several it calls nothing and logs why.
  std::function<void(Component&, const OperationArg&)> call;
  // Every parameter, in order.
  std::vector<OperationParam> params;
  // With one argument per parameter; missing ones are the kind's empty value.
  std::function<void(Component&, std::span<const OperationArg>)> callWith;
};

struct FieldInfo {
  std::string name;
  std::string kind;  // for messages: "float", "list of reference to SceneObject", ...
  // `self` points at the component or record that holds the field.
  std::function<void(void* self, const nlohmann::json& value, ReadContext& context)> read;
  std::function<nlohmann::json(const void* self)> write;
  // As `write`, with asset references opened into the assets' fields (for the sim's watches).
  std::function<nlohmann::json(const void* self)> inspect;
  std::function<void(void* self, const RefRemap& remap)> remap;
};

enum HookFlag : unsigned {
  kHookFrame = 1u << 0,
  kHookPhysicsStep = 1u << 1,
  kHookAfterFrame = 1u << 2,
  // Most components ignore "stays", which a scene of still triggers sends every step.
  kHookTriggerStays = 1u << 3,
};

// Runs one kind of hook over the components of one type that follow each other in a hook
// list from `at`, as the World would one by one; returns where the run of that type ends.
using HookRun = std::size_t (*)(const std::vector<Component*>& list, std::size_t at);

struct TypeInfo {
  std::string name;
  const std::type_info* cppType = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::function<void*(Component&)> self;
  std::function<bool(const Component&)> isInstance;
  unsigned hooks = 0;
  // Each hook called directly, so that a scene of many components of one type pays no
  // virtual call each; null where the type's hook cannot be named from outside.
  HookRun frameRun = nullptr;
  HookRun physicsStepRun = nullptr;
  HookRun afterFrameRun = nullptr;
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
