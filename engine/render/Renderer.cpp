/*
 * Lets a renderer draw with shared materials until someone asks for one to change. material() then
 * puts a copy in the slot and notes it in ownCopies_, so later calls return that same copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <memory>

namespace zarq {

AssetRef<Material> Renderer::material(std::size_t index) {
  if (index >= materials.size() || !materials[index]) return {};
  if (!IsOwnCopy(materials[index].get())) {
    materials[index] = AssetRef<Material>(std::make_shared<Material>(*materials[index]));
    ownCopies_.push_back(materials[index]);
  }
  return materials[index];
}

AssetRef<Material> Renderer::sharedMaterial(std::size_t index) const {
  return index < materials.size() ? materials[index] : AssetRef<Material>();
}

void Renderer::SetMaterial(std::size_t index, const AssetRef<Material>& material) {
  if (index >= materials.size()) materials.resize(index + 1);
  // Compared by address while the slot still holds the old material. An own copy passed back into
  // its own slot counts as shared from then on, and the next material() copies it again.
  const Material* replaced = materials[index].get();
  std::erase_if(ownCopies_,
                [replaced](const AssetRef<Material>& own) { return own.get() == replaced; });
  materials[index] = material;
}

bool Renderer::IsOwnCopy(const Material* candidate) const {
  return std::any_of(ownCopies_.begin(), ownCopies_.end(),
                     [candidate](const AssetRef<Material>& own) { return own.get() == candidate; });
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("materials", &Renderer::materials)
      .Field("mesh", &Renderer::mesh)
      .Field("roundShadow", &Renderer::roundShadow);
}
ZARQ_REGISTER(Renderer);

}  // namespace zarq
