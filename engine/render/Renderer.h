#pragma once
// Draws its object with its materials while enabled. Content names shared material assets,
// and a change to a shared asset shows on every renderer that draws with it. An effect that
// asks for material(i) gets this renderer's own copy instead (made on that first request), so
// writing to it changes this object alone. What it draws is one of the primitive meshes,
// in its object's pose and scale; the first material's "_Color" colours it.
#include <cstddef>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"

namespace zarq {

// Unit-sized shapes centred on the object: a box and a sphere 1 across, a cylinder and a
// capsule 1 across and 2 tall along y, a plane 10 x 10 in x-z facing up, a quad 1 x 1 in
// x-y facing back along -z (towards a camera behind it).
enum class PrimitiveMesh { None, Box, Sphere, Cylinder, Capsule, Plane, Quad };
ZARQ_ENUM(PrimitiveMesh, {"None", 0}, {"Box", 1}, {"Sphere", 2}, {"Cylinder", 3}, {"Capsule", 4},
          {"Plane", 5}, {"Quad", 6});

class Renderer : public Component {
 public:
  std::vector<AssetRef<Material>> materials;
  PrimitiveMesh mesh = PrimitiveMesh::None;
  // The radius in metres of a soft round shadow on the ground under the object's origin
  // (a character's feet); 0: none.
  float roundShadow = 0.0f;

  Renderer() = default;
  // A copy draws with what the original draws with, and makes its own copies anew.
  Renderer(const Renderer& other)
      : Component(other),
        materials(other.materials),
        mesh(other.mesh),
        roundShadow(other.roundShadow) {}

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
