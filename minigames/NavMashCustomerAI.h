#pragma once
// Level data for customers who walk on the navigation mesh: who they are and where they go.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class NavMashCustomerAI : public Component {
 public:
  std::vector<Ref<SceneObject>> customerList;
  std::vector<Ref<SceneObject>> customerTarget;

  static void Describe(TypeBuilder<NavMashCustomerAI>& type);
};

}  // namespace zarq
