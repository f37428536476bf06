#pragma once
// A compartment's list of its holders, kept for the level designer; the game reads none of it.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class FridgeBoxHolder : public Component {
 public:
  std::vector<Ref<SceneObject>> Holders;
  static void Describe(TypeBuilder<FridgeBoxHolder>& type);
};

}  // namespace zarq
