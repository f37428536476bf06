#pragma once
// Draws its object with its materials while enabled. Content names shared material assets,
// and a change to a shared asset shows on every renderer that draws with it. An effect that
// asks for material(i) gets this renderer's own copy instead (made on that first request), so
// writing to it changes this object alone.
#include <cstddef>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

class Renderer : public Component {
 public:
  std::vector<AssetRef<Material>> materials;

  Renderer() = default;
  // A copy draws with what the original draws with, and makes its own copies anew.
  Renderer(const Renderer& other) : Component(other), materials(other.materials) {}

  // This renderer's own copy of its material at `index`; empty when there is none.
  AssetRef<Material> material(std::size_t index = 0);
  // What it draws with at `index`, shared or its own; empty when there is none.
  AssetRef<Material> sharedMaterial(std::size_t index = 0) const;
  // Draws with the shared `material` at `index` from now on (the list grows to hold it).
  void SetMaterial(std::size_t index, const AssetRef<Material>& material);

  static void Describe(TypeBuilder<Renderer>& type);

 private:
  bool IsOwnCopy(const Material* candidate) const;

  // Held so that no later asset can take a copy's address.
  std::vector<AssetRef<Material>> ownCopies_;
};

}  // namespace zarq
