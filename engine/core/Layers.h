#pragma once
// Named layers: a scene object's `layer` is an index 0..31, and ray casts pick layers with a
// mask of one bit per index. The built-in names are fixed; the game names the others, in code
// or from content, once at start-up. The table is the project's, like its tags: one for the
// whole program, shared by every World.
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

class Log;
class Resources;

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;

  // The index of a named layer; -1 when no layer has that name.
  static int IndexOf(std::string_view name);
  // The name of a layer; empty for an unnamed index or one outside 0..31.
  static std::string_view NameOf(int index);
  // Names a layer. Refused (false, nothing changes) for a built-in layer, an index outside
  // 0..31, an empty name, or a name another layer already has. Naming again renames.
  static bool Define(int index, std::string_view name);
  // The mask of the named layers; names of no layer add nothing.
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);
  static constexpr std::uint32_t Bit(int index) {
    return index >= 0 && index < kCount ? 1u << index : 0u;
  }
  // Reads layer names from content, {"8": "Collectible", "9": "Obstacle"}. Entries that cannot
  // be taken are skipped with a line "PHYSICS: <file>: layers/<key>: ..." in the log.
  static void Read(const nlohmann::json& names, std::string_view file, Log& log);
  // Names the layers from the content file at `path` (a LayerNames asset), when the content
  // has one; content without it keeps the built-in names only. Called at start-up, before
  // any content that names a layer is read.
  static void Load(Resources& resources, std::string_view path);
};

// Layer names as content writes them, {"8": "Collectible", "9": "Obstacle"}, checked as read.
struct LayerNameTable {
  std::vector<std::pair<int, std::string>> names;
};

template <>
struct Codec<LayerNameTable> {
  static std::string kind() { return "layer names by index"; }
  static void Read(LayerNameTable& out, const Json& value, ReadContext& context);
  static Json Write(const LayerNameTable& value);
};

// The content file of the game's layer names: {"asset": "LayerNames", "layers": {...}}.
class LayerNames : public Asset {
 public:
  LayerNameTable layers;

  static void Describe(RecordBuilder<LayerNames>& record);
};

// A scene object's layer in content: its name ("Collectible") or its index.
void ReadLayer(int& layer, const Json& value, ReadContext& context);

inline constexpr std::uint32_t kAllLayers = 0xffffffffu;
// What ray casts test unless told otherwise: every layer but "Ignore Raycast".
inline constexpr std::uint32_t kDefaultRaycastLayers = ~Layers::Bit(Layers::kIgnoreRaycast);

// A set of layers as a component field. Content writes a list of layer names, one name, or the
// bits as a number; reports write the names.
struct LayerMask {
  std::uint32_t bits = 0;
  bool Contains(int layer) const { return (bits & Layers::Bit(layer)) != 0; }
  friend bool operator==(const LayerMask&, const LayerMask&) = default;
};

template <>
struct Codec<LayerMask> {
  static std::string kind() { return "layer mask"; }
  static void Read(LayerMask& out, const Json& value, ReadContext& context);
  static Json Write(const LayerMask& value);
};

}  // namespace zarq
