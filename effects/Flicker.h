#pragma once
// Sinks a dead body into the ground and hides it: the first GFX object gives where the body
// lies.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class Flicker : public Component {
 public:
  std::vector<Ref<SceneObject>> GFX;

  // Starts the sinking `delay` game seconds from now; a dying zombie waits 1.5.
  void RemoveBody(float delay);
  void OnStart() override;
  static void Describe(TypeBuilder<Flicker>& type);

 private:
  Routine RemoveBodyIE(float delay);
};

}  // namespace zarq
