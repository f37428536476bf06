/*
 * Puts one entry of materials into slot 0 of a renderer, once at start; a materialId changed
 * afterwards has no effect here.
 */
#include "effects/MaterialChanger.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace zarq {
namespace {

// Models whose mesh sits one level down keep it on their second child.
Renderer* TargetRenderer(const SceneObject& object) {
  if (Renderer* own = object.GetComponent<Renderer>()) return own;
  const std::vector<SceneObject*>& children = object.children();
  // With fewer than two children the result is null, and the caller changes nothing.
  return children.size() > 1 ? children[1]->GetComponent<Renderer>() : nullptr;
}

}  // namespace

void MaterialChanger::Describe(TypeBuilder<MaterialChanger>& type) {
  type.Field("materials", &MaterialChanger::materials)
      .Field("materialId", &MaterialChanger::materialId);
}
ZARQ_REGISTER(MaterialChanger);

void MaterialChanger::OnStart() {
  // A number outside the list, or an empty list, leaves the model's material alone.
  if (materialId < 0 || materialId >= static_cast<int>(materials.size())) return;
  if (Renderer* renderer = TargetRenderer(object()))
    renderer->SetMaterial(0, materials[static_cast<std::size_t>(materialId)]);
}

}  // namespace zarq
