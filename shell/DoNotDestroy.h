#pragma once
// Keeps its object through scene loads.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class DoNotDestroy : public Component {
 public:
  void OnCreated() override { object().SurviveSceneLoads(); }
  static void Describe(TypeBuilder<DoNotDestroy>& type);
};

}  // namespace zarq
