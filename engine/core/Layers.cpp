/*
 * Keeps one table of 32 layer names for the program and translates between names, indexes and bit
 * masks in content. An empty string in the table marks an unnamed layer. Names enter through
 * Define, called from code, from Read for a JSON object or from Load for an asset, and both
 * content routes check their entries with EntryProblem first. ReadLayer and the LayerMask codec
 * look names up in the table as it stands, so a name must be defined before content that uses it
 * is read.
 */
#include "engine/core/Layers.h"

#include <fmt/core.h>
#include <array>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace zarq {
namespace {

// Built on first use, so a call made during another file's static initialisation still finds the
// built-in names. Index 3 starts out empty and is free for the game to name.
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> builtIn;
    builtIn[Layers::kDefault] = "Default";
    builtIn[Layers::kTransparentFX] = "TransparentFX";
    builtIn[Layers::kIgnoreRaycast] = "Ignore Raycast";
    builtIn[Layers::kWater] = "Water";
    builtIn[Layers::kUI] = "UI";
    return builtIn;
  }();
  return names;
}

bool BuiltIn(int index) {
  return index == Layers::kDefault || index == Layers::kTransparentFX ||
         index == Layers::kIgnoreRaycast || index == Layers::kWater || index == Layers::kUI;
}

// Why an entry of a layer-name table cannot be taken, or nothing when it can; `index` gets
// the entry's layer index.
std::optional<std::string> EntryProblem(const std::string& key, const Json& value, int& index) {
  index = -1;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  // The whole key must be the number: "8" passes, while "8x", " 8", "+8" and "32" do not.
  if (error != std::errc() || end != key.data() + key.size() || index < 0 ||
      index >= Layers::kCount)
    return "expected a layer index 0..31 as the key";
  if (!value.is_string() || value.get<std::string>().empty())
    return "expected the layer's name (a non-empty string)";
  if (BuiltIn(index))
    return fmt::format("layer {} is built in (\"{}\") and keeps its name", index,
                       Layers::NameOf(index));
  return std::nullopt;
}

// Meant for a name that Define has just refused as taken; for a free name it would speak of layer
// -1.
std::string TakenMessage(const std::string& name) {
  return fmt::format("the name \"{}\" is already layer {}", name, Layers::IndexOf(name));
}

}  // namespace

int Layers::IndexOf(std::string_view name) {
  // Unnamed layers are empty strings in the table, so without this check an empty name would match
  // the first of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string_view Layers::NameOf(int index) {
  // The view points into the table and goes stale when Define renames that layer.
  return index >= 0 && index < kCount ? std::string_view(Names()[index]) : std::string_view();
}

bool Layers::Define(int index, std::string_view name) {
  if (index < 0 || index >= kCount || BuiltIn(index) || name.empty()) return false;
  // A layer may be given its own name again; only a different holder is a conflict.
  const int holder = IndexOf(name);
  if (holder >= 0 && holder != index) return false;
  Names()[index] = std::string(name);
  return true;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  // IndexOf gives -1 for an unknown name and Bit turns that into 0. "Water" and "UI", layers 4 and
  // 5, give 16 + 32 = 48.
  for (std::string_view name : names) mask |= Bit(IndexOf(name));
  return mask;
}

void Layers::Read(const nlohmann::json& names, std::string_view file, Log& log) {
  auto complain = [&](std::string_view key, std::string_view what) {
    log.Error(fmt::format("PHYSICS: {}: layers/{}: {}", file, key, what));
  };
  if (!names.is_object()) {
    complain("", "expected an object of layer names by index, {\"8\": \"Collectible\"}");
    return;
  }
  // Keys come in text order, so "10" is handled before "8": if both ask for the same name, layer
  // 10 gets it and layer 8 is reported. Names taken before a bad entry stay defined.
  for (const auto& [key, value] : names.items()) {
    int index = -1;
    if (const std::optional<std::string> problem = EntryProblem(key, value, index))
      complain(key, *problem);
    else if (!Define(index, value.get<std::string>()))
      complain(key, TakenMessage(value.get<std::string>()));
  }
}

void Layers::Load(Resources& resources, std::string_view path) {
  std::error_code failure;
  // A missing file is no error. The error_code overload keeps a failed lookup from throwing, and
  // such a lookup counts as missing too.
  if (!std::filesystem::is_regular_file(resources.root() / (std::string(path) + ".json"), failure))
    return;
  const AssetRef<LayerNames> names = resources.LoadAsset<LayerNames>(path);
  if (!names) return;  // the reasons are in the log
  // The codec compares names only within the file, so a clash with a built-in name or one set in
  // code shows up here: {"8": "UI"} reads without complaint and is then refused by Define.
  for (const auto& [index, name] : names->layers.names)
    if (!Define(index, name))
      resources.world().log().Error(
          fmt::format("PHYSICS: {}.json: layers/{}: {}", path, index, TakenMessage(name)));
}

void Codec<LayerNameTable>::Read(LayerNameTable& out, const Json& value, ReadContext& context) {
  if (!value.is_object()) {
    context.Error("expected an object of layer names by index, {\"8\": \"Collectible\"}");
    return;
  }
  LayerNameTable table;
  for (const auto& [key, name] : value.items()) {
    ReadContext::Scope scope(context, key);
    int index = -1;
    if (const std::optional<std::string> problem = EntryProblem(key, name, index)) {
      context.Error(*problem);
      // A bad entry is skipped and reading goes on, so one load can report several problems.
      continue;
    }
    for (const auto& [other, taken] : table.names)
      if (taken == name.get<std::string>())
        context.Error(fmt::format("layer {} has this name already", other));
    table.names.emplace_back(index, name.get<std::string>());
  }
  out = std::move(table);
}

Json Codec<LayerNameTable>::Write(const LayerNameTable& value) {
  Json names = Json::object();
  for (const auto& [index, name] : value.names) names[std::to_string(index)] = name;
  return names;
}

void LayerNames::Describe(RecordBuilder<LayerNames>& record) {
  record.Field("layers", &LayerNames::layers);
}
ZARQ_REGISTER_ASSET(LayerNames);

void ReadLayer(int& layer, const Json& value, ReadContext& context) {
  // A name is resolved to its index at once, so renaming the layer later doesn't move the object.
  // On an error `layer` keeps its former value.
  if (value.is_string()) {
    const int index = Layers::IndexOf(value.get<std::string>());
    if (index < 0)
      context.Error("no layer is named \"" + value.get<std::string>() +
                    "\" (the game's layers are named in Config/Layers)");
    else
      layer = index;
    return;
  }
  // An index needs no name: 3 is accepted even while that layer is unnamed.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() >= Layers::kCount) {
    context.Error("expected a layer: its name or an index 0..31");
    return;
  }
  layer = static_cast<int>(value.get<std::int64_t>());
}

void Codec<LayerMask>::Read(LayerMask& out, const Json& value, ReadContext& context) {
  // A bare number is the bits themselves, but a number inside a list is a layer index: 6 selects
  // layers 1 and 2, while [6] selects layer 6 alone, which is bits 64.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() <= kAllLayers) {
    out.bits = static_cast<std::uint32_t>(value.get<std::uint64_t>());
    return;
  }
  if (value.is_number_integer() && value.get<std::int64_t>() == -1) {
    out.bits = kAllLayers;  // "everything", as a signed number
    return;
  }
  const Json* names = &value;
  Json one;
  // A lone name becomes a list of one so that the loop below serves both forms. `one` owns that
  // list and must live as long as `names` points to it.
  if (value.is_string()) {
    one = Json::array({value});
    names = &one;
  }
  if (!names->is_array()) {
    context.Error(
        "expected a layer mask: a list of layer names, one name, or the bits as a number");
    return;
  }
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < names->size(); ++i) {
    const Json& name = (*names)[i];
    // Reports write unnamed layers by index, so that a written mask reads back.
    int index = -1;
    if (name.is_string())
      index = Layers::IndexOf(name.get<std::string>());
    else if (name.is_number_integer() && name.get<std::int64_t>() >= 0 &&
             name.get<std::int64_t>() < Layers::kCount)
      index = static_cast<int>(name.get<std::int64_t>());
    // One bad entry refuses the whole mask: `out` is written only after the loop, so it keeps its
    // former bits. An empty list is valid and selects no layer.
    if (index < 0) {
      ReadContext::Scope scope(context, std::to_string(i));
      context.Error(name.is_string() ? "no layer is named \"" + name.get<std::string>() + "\""
                                     : "expected a layer name or an index 0..31");
      return;
    }
    bits |= Layers::Bit(index);
  }
  out.bits = bits;
}

Json Codec<LayerMask>::Write(const LayerMask& value) {
  Json names = Json::array();
  for (int i = 0; i < Layers::kCount; ++i) {
    if (!value.Contains(i)) continue;
    const std::string_view name = Layers::NameOf(i);
    // With layer 3 unnamed, bits 24 are written as [3, "Water"], which Read turns back into 8 + 16
    // = 24.
    if (name.empty())
      names.push_back(i);
    else
      names.push_back(std::string(name));
  }
  return names;
}

}  // namespace zarq
