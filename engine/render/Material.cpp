/*
 * Keeps float and colour parameters in two separate lists, each searched from the front by name,
 * so one name can stand for a float and a colour at once. Getters and setters share FindEntry and
 * differ in what they do when it finds nothing: the getters give a default, the setters append an
 * entry.
 */
#include "engine/render/Material.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {
namespace {

// Const or not, a pointer to the parameter of that name, or nullptr.
template <class Entries>
auto FindEntry(Entries& entries, std::string_view name) -> decltype(&entries.front()) {
  // The first match wins: of two entries with the same name, the later is neither read nor set.
  for (auto& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace

void MaterialFloat::Describe(RecordBuilder<MaterialFloat>& record) {
  record.Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
}

void MaterialColor::Describe(RecordBuilder<MaterialColor>& record) {
  record.Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
}

float Material::GetFloat(std::string_view parameter) const {
  const MaterialFloat* entry = FindEntry(floats, parameter);
  return entry ? entry->value : 0.0f;
}

Color Material::GetColor(std::string_view parameter) const {
  const MaterialColor* entry = FindEntry(colors, parameter);
  return entry ? entry->value : Color{};
}

// Tells a parameter stored as 0 from a missing one, which GetFloat cannot.
bool Material::HasFloat(std::string_view parameter) const {
  return FindEntry(floats, parameter) != nullptr;
}

void Material::SetFloat(std::string_view parameter, float value) {
  if (MaterialFloat* entry = FindEntry(floats, parameter))
    entry->value = value;
  else
    floats.push_back({std::string(parameter), value});
}

void Material::SetColor(std::string_view parameter, Color value) {
  if (MaterialColor* entry = FindEntry(colors, parameter))
    entry->value = value;
  else
    colors.push_back({std::string(parameter), value});
}

void Material::Describe(RecordBuilder<Material>& record) {
  record.Field("shader", &Material::shader)
      .Field("floats", &Material::floats)
      .Field("colors", &Material::colors);
}
ZARQ_REGISTER_ASSET(Material);

}  // namespace zarq
