/*
 * Looks up component and asset types by C++ type or by name, and finds fields, operations and
 * enumeration values within them. Declare makes or returns the entry for a C++ type, which the
 * registry owns; Publish then adds a name that points at it. A lookup by name therefore sees
 * published types, while FindByCppType also sees entries that were only declared. Lookups that
 * find nothing return null.
 */
#include "engine/content/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/World.h"

namespace zarq {

// The demangler allocates with malloc, hence std::free as the deleter. If it fails, the mangled
// name is used. "zarq::SplashManager" becomes "SplashManager".
std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Types read better without the namespaces they live in.
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void RefuseSingleArgument(Component& self, const std::string& typeName,
                          const std::string& operationName, std::size_t count) {
  self.world().log().Error(fmt::format(
      "CALLS: {}.{} takes {} arguments; content can pass it one at most, so it is not called",
      typeName, operationName, count));
}

// The pointer leads into `values`, so it lasts only while that list is unchanged. Where two names
// share a number, the first listed wins.
const std::string* EnumInfo::NameOf(int value) const {
  for (const auto& [valueName, number] : values)
    if (number == value) return &valueName;
  return nullptr;
}

const int* EnumInfo::ValueOf(std::string_view valueName) const {
  for (const auto& [candidate, number] : values)
    if (candidate == valueName) return &number;
  return nullptr;
}

namespace {
template <class Fields>
const FieldInfo* FindIn(const Fields& fields, std::string_view name) {
  auto found = std::find_if(fields.begin(), fields.end(),
                            [&](const FieldInfo& field) { return field.name == name; });
  return found == fields.end() ? nullptr : &*found;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  return FindIn(fields, fieldName);
}
const FieldInfo* RecordInfo::FindField(std::string_view fieldName) const {
  return FindIn(fields, fieldName);
}
const FieldInfo* AssetType::FindField(std::string_view fieldName) const {
  return FindIn(fields, fieldName);
}

const Operation* TypeInfo::FindOperation(std::string_view operationName) const {
  auto found = std::find_if(operations.begin(), operations.end(), [&](const Operation& operation) {
    return operation.name == operationName;
  });
  return found == operations.end() ? nullptr : &*found;
}

// Built on first use, since registration runs from static initialisers in other .cpp files, whose
// order is not fixed.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

// The entry sits behind a unique_ptr, so the reference stays good as the map grows.
TypeInfo& TypeRegistry::Declare(const std::type_info& cppType) {
  auto& slot = byCppType_[std::type_index(cppType)];
  if (!slot) slot = std::make_unique<TypeInfo>();
  return *slot;
}

AssetType& TypeRegistry::DeclareAsset(const std::type_info& cppType) {
  auto& slot = assetsByCppType_[std::type_index(cppType)];
  if (!slot) slot = std::make_unique<AssetType>();
  return *slot;
}

// The name must be set first, as it becomes the key. A second type published under the same name
// replaces the first in lookups.
void TypeRegistry::Publish(TypeInfo& type) {
  byName_[type.name] = &type;
}
void TypeRegistry::PublishAsset(AssetType& type) {
  assetsByName_[type.name] = &type;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
  auto found = assetsByName_.find(name);
  return found == assetsByName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindByCppType(const std::type_info& type) const {
  auto found = byCppType_.find(std::type_index(type));
  return found == byCppType_.end() ? nullptr : found->second.get();
}

// Comes out sorted by name, the order of the map.
std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : byName_) types.push_back(type);
  return types;
}

}  // namespace zarq
