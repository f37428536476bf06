/*
 * Builds the engine's description of a component or asset type from templates. RegisterComponent
 * calls TypeOf, which takes the bare entry from TypeEntry and lets the type's Describe add fields
 * and operations through a TypeBuilder; the entry is then published by name. Assets go the same
 * way through AssetTypeOf. The entries live in the one TypeRegistry and local statics hold
 * references to them, so a type is described once however often it is asked for.
 */
#pragma once
// The one registry of component and asset types. Each type registers in one place in its own
// .cpp:
//
//   void SplashManager::Describe(TypeBuilder<SplashManager>& type) {
//     type.Field("loadingText", &SplashManager::loadingText)
//         .Operation("LoadMenu", &SplashManager::LoadMenu);
//   }
//   ZARQ_REGISTER(SplashManager);
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/content/FieldCodec.h"

namespace zarq {

// Logs that an operation of `count` parameters was called with one argument, from content.
void RefuseSingleArgument(Component& self, const std::string& typeName,
                          const std::string& operationName, std::size_t count);

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  const TypeInfo* Find(std::string_view name) const;
  const AssetType* FindAsset(std::string_view name) const;
  const TypeInfo* FindByCppType(const std::type_info& type) const;
  // Registered component types, by name.
  std::vector<const TypeInfo*> all() const;

  TypeInfo& Declare(const std::type_info& cppType);
  AssetType& DeclareAsset(const std::type_info& cppType);
  void Publish(TypeInfo& type);
  void PublishAsset(AssetType& type);

 private:
  // The two maps by C++ type own the entries; the two by name only point into them. std::less<>
  // lets a string_view be looked up without building a string.
  std::map<std::type_index, std::unique_ptr<TypeInfo>> byCppType_;
  std::map<std::type_index, std::unique_ptr<AssetType>> assetsByCppType_;
  std::map<std::string, TypeInfo*, std::less<>> byName_;
  std::map<std::string, AssetType*, std::less<>> assetsByName_;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& type) : type_(type) {}

  template <class V, class Base>
  requires std::is_base_of_v<Base, T> TypeBuilder& Field(std::string name, V Base::*member) {
    type_.fields.push_back(MakeField<T>(std::move(name), member));
    return *this;
  }

  // An operation of up to kMaxOperationParams parameters, each nothing more than a bool, int,
  // float, string, enumeration or object.
  template <class Base, class... Args>
  requires std::is_base_of_v<Base, T> &&(sizeof...(Args) <= kMaxOperationParams)
      TypeBuilder& Operation(std::string name, void (Base::*operation)(Args...)) {
    // `struct` is needed because the member function Operation hides the type of that name.
    struct Operation added;
    added.name = std::move(name);
    added.params = {ParamOf<std::remove_cvref_t<Args>>()...};
    added.callWith = [operation](Component& self, std::span<const OperationArg> args) {
      CallWith(self, operation, args, std::index_sequence_for<Args...>{});
    };
    if constexpr (sizeof...(Args) <= 1) {
      if constexpr (sizeof...(Args) == 1) {
        added.arg = added.params[0].kind;
        added.enumeration = added.params[0].enumeration;
      }
      // With no parameters the span has length 0 and the argument is ignored; with one it covers
      // just `arg`.
      added.call = [operation](Component& self, const OperationArg& arg) {
        CallWith(self, operation, std::span<const OperationArg>(&arg, sizeof...(Args)),
                 std::index_sequence_for<Args...>{});
      };
    } else {
      added.arg = ArgKind::Several;
      added.call = [typeName = type_.name, operationName = added.name, count = sizeof...(Args)](
                       Component& self, const OperationArg&) {
        RefuseSingleArgument(self, typeName, operationName, count);
      };
    }
    type_.operations.push_back(std::move(added));
    return *this;
  }

 private:
  template <class Plain>
  static OperationParam ParamOf() {
    if constexpr (std::is_same_v<Plain, bool>)
      return {ArgKind::Bool, nullptr};
    else if constexpr (std::is_same_v<Plain, int>)
      return {ArgKind::Int, nullptr};
    else if constexpr (std::is_same_v<Plain, float>)
      return {ArgKind::Float, nullptr};
    else if constexpr (std::is_same_v<Plain, std::string>)
      return {ArgKind::String, nullptr};
    else if constexpr (ReflectedEnum<Plain>)
      return {ArgKind::Enum, &EnumTraits<Plain>::Info()};
    else {
      static_assert(std::is_same_v<Plain, SceneObject*> || std::is_same_v<Plain, Ref<SceneObject>>,
                    "operations take nothing, a bool, int, float, string, enumeration or object");
      return {ArgKind::Object, nullptr};
    }
  }

  // Expands to one converted argument per parameter. Parameters past the end of `args` get an
  // empty OperationArg, which ConvertArg turns into the empty value: an operation of (int, float)
  // given just 5 is called with 5 and 0.0f. `self` must really be a T, as the cast is unchecked.
  template <class Base, class... Args, std::size_t... I>
  static void CallWith(Component& self, void (Base::*operation)(Args...),
                       [[maybe_unused]] std::span<const OperationArg> args,
                       std::index_sequence<I...>) {
    (static_cast<T&>(self).*operation)(
        ConvertArg<std::remove_cvref_t<Args>>(I < args.size() ? args[I] : OperationArg())...);
  }

  // Kinds must match exactly, as nothing is converted between them: an int 3 for a float parameter
  // reads as 0.0f, not 3.0f. A missing or mismatched object becomes null or an empty Ref.
  template <class Plain>
  static Plain ConvertArg(const OperationArg& arg) {
    if constexpr (std::is_same_v<Plain, SceneObject*>) {
      const auto* ref = std::get_if<Ref<SceneObject>>(&arg);
      return ref ? ref->get() : nullptr;
    } else if constexpr (std::is_same_v<Plain, Ref<SceneObject>>) {
      const auto* ref = std::get_if<Ref<SceneObject>>(&arg);
      return ref ? *ref : Ref<SceneObject>();
    } else if constexpr (ReflectedEnum<Plain>) {
      // Enumerations travel as their int, which is not checked here against the listed values.
      const int* number = std::get_if<int>(&arg);
      return static_cast<Plain>(number ? *number : 0);
    } else {
      const Plain* value = std::get_if<Plain>(&arg);
      return value ? *value : Plain{};
    }
  }

  TypeInfo& type_;
};

// `&T::OnFrame` has the type of a pointer to member of the class that declares the hook. If T
// overrides nothing, that is `void (Component::*)()`, the same as the base's; an override in T or
// in a class between them changes the type and sets the bit.
template <class T>
unsigned HooksOf() {
  unsigned hooks = 0;
  if (!std::is_same_v<decltype(&T::OnFrame), decltype(&Component::OnFrame)>) hooks |= kHookFrame;
  if (!std::is_same_v<decltype(&T::OnPhysicsStep), decltype(&Component::OnPhysicsStep)>)
    hooks |= kHookPhysicsStep;
  if (!std::is_same_v<decltype(&T::OnAfterFrame), decltype(&Component::OnAfterFrame)>)
    hooks |= kHookAfterFrame;
  if (!std::is_same_v<decltype(&T::OnTriggerStays), decltype(&Component::OnTriggerStays)>)
    hooks |= kHookTriggerStays;
  return hooks;
}

// The World's checks for each component, then the type's own hook by name, not through the
// virtual table. The list is read again at each step: a hook may add components to it.
template <class T, class Call>
std::size_t RunHooksOfType(const std::vector<Component*>& list, std::size_t at, Call call) {
  // `at` must be inside the list, since this reads the element before any check.
  const TypeInfo* type = &list[at]->type();
  for (; at < list.size(); ++at) {
    Component* component = list[at];
    if (&component->type() != type) break;
    // Components of the exact type that are inactive, not started or being destroyed are passed
    // over. One whose entry is a base's ends the run, since a call by name could miss its
    // override; if it comes first, `at` is returned unchanged.
    if (component->runsHooksByType())
      call(*static_cast<T*>(component));
    else if (!component->exactType())
      break;
  }
  return at;
}

// The qualified call `c.T::OnFrame()` is what skips virtual dispatch. The lambdas capture nothing,
// so they convert to the plain function pointer HookRun.
template <class T>
void SetHookRuns(TypeInfo& info) {
  if constexpr (!std::is_abstract_v<T>) {  // else no component is exactly one
    if constexpr (requires(T & t) { t.T::OnFrame(); })
      info.frameRun = [](const std::vector<Component*>& list, std::size_t at) {
        return RunHooksOfType<T>(list, at, [](T& c) { c.T::OnFrame(); });
      };
    if constexpr (requires(T & t) { t.T::OnPhysicsStep(); })
      info.physicsStepRun = [](const std::vector<Component*>& list, std::size_t at) {
        return RunHooksOfType<T>(list, at, [](T& c) { c.T::OnPhysicsStep(); });
      };
    if constexpr (requires(T & t) { t.T::OnAfterFrame(); })
      info.afterFrameRun = [](const std::vector<Component*>& list, std::size_t at) {
        return RunHooksOfType<T>(list, at, [](T& c) { c.T::OnAfterFrame(); });
      };
  }
}

// The type's entry, made on first use: how to make, copy and recognise one. Its fields and
// operations come from TypeOf, which the entry alone does not need, so that two types that
// refer to each other can describe themselves.
template <class T>
TypeInfo& TypeEntry() {
  static_assert(std::is_base_of_v<Component, T>, "components derive from zarq::Component");
  static TypeInfo& type = []() -> TypeInfo& {
    TypeInfo& info = TypeRegistry::Instance().Declare(typeid(T));
    info.name = ReadableTypeName(typeid(T));
    // Where T cannot be made or copied this way, `create` or `clone` stays an empty function, and
    // calling that throws, so test it first.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
      info.clone = [](const Component& original) {
        return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(original)));
      };
    // Field readers and writers take a void* to the T itself, so the cast from Component comes
    // first; the two addresses may differ.
    info.self = [](Component& component) -> void* { return static_cast<T*>(&component); };
    info.isInstance = [](const Component& component) {
      if constexpr (std::is_same_v<T, Component>)
        return true;
      else
        return dynamic_cast<const T*>(&component) != nullptr;
    };
    info.hooks = HooksOf<T>();
    info.cppType = &typeid(T);
    SetHookRuns<T>(info);
    return info;
  }();
  return type;
}

// The type's entry with its fields and operations.
template <class T>
TypeInfo& TypeOf() {
  static TypeInfo& type = []() -> TypeInfo& {
    TypeInfo& info = TypeEntry<T>();
    // An inherited Describe that takes the base's TypeBuilder does not match, so it is not run for
    // T. Describe must not ask for TypeOf<T> itself: entering a local static's initialiser again
    // while it runs is undefined.
    if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
      TypeBuilder<T> builder(info);
      T::Describe(builder);
    }
    return info;
  }();
  return type;
}

template <class T>
const AssetType& AssetTypeOf() {
  static_assert(std::is_base_of_v<Asset, T>, "assets derive from zarq::Asset");
  static AssetType& type = []() -> AssetType& {
    AssetType& info = TypeRegistry::Instance().DeclareAsset(typeid(T));
    info.name = ReadableTypeName(typeid(T));
    info.create = [] { return std::unique_ptr<Asset>(std::make_unique<T>()); };
    info.self = [](Asset& asset) -> void* { return static_cast<T*>(&asset); };
    if constexpr (ReflectedRecord<T>) {
      RecordBuilder<T> builder(info.fields);
      T::Describe(builder);
    }
    return info;
  }();
  return type;
}

template <class T>
bool RegisterComponent() {
  TypeInfo& type = TypeOf<T>();
  type.registered = true;
  TypeRegistry::Instance().Publish(type);
  return true;
}

template <class T>
bool RegisterAsset() {
  // The entry itself is not const, only the reference AssetTypeOf returns, so casting that away is
  // allowed.
  TypeRegistry::Instance().PublishAsset(const_cast<AssetType&>(AssetTypeOf<T>()));
  return true;
}

// Defined here, beside TypeOf, so that SceneObject.h stays light.
template <class T>
T& SceneObject::AddComponent() {
  TypeInfo& type = TypeOf<T>();
  auto component = std::make_unique<T>();
  T& added = *component;
  // Set before Attach, as type() dereferences this pointer. `added` stays good after the move,
  // since only ownership changes hands and the object stays where it is.
  component->type_ = &type;
  Attach(std::move(component));
  return added;
}

}  // namespace zarq

// Goes at namespace scope in the type's .cpp, with a plain identifier:
// ZARQ_REGISTER(SplashManager) defines zarqRegisteredSplashManager, and a name with :: could not
// be pasted. Initialising that static is what runs the registration.
#define ZARQ_REGISTER(Type) \
  [[maybe_unused]] static const bool zarqRegistered##Type = ::zarq::RegisterComponent<Type>()
#define ZARQ_REGISTER_ASSET(Type) \
  [[maybe_unused]] static const bool zarqRegistered##Type = ::zarq::RegisterAsset<Type>()
