#pragma once
// Objects that stay hidden until an animation event or a control shows them.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class Animator;

class ActivateObject : public Component {
 public:
  std::vector<Ref<SceneObject>> objects;
  Ref<Animator> animator;  // optional: fired with "anim" when the objects appear

  void ActivateObjects();

  void OnCreated() override;
  static void Describe(TypeBuilder<ActivateObject>& type);
};

}  // namespace zarq
