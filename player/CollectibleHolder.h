#pragma once
// The pick-ups and obstacles of a beauty-runner section, grouped for the level designer.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class CollectibleHolder : public Component {
 public:
  std::vector<Ref<SceneObject>> obstacles;
  std::vector<Ref<SceneObject>> ojes;
  std::vector<Ref<SceneObject>> rings;
  std::vector<Ref<SceneObject>> bracelets;
  std::vector<Ref<SceneObject>> suprizes;
  std::vector<Ref<SceneObject>> lipssticks;
  std::vector<Ref<SceneObject>> tattoos;

  static void Describe(TypeBuilder<CollectibleHolder>& type);
};

}  // namespace zarq
