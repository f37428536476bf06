#pragma once
// Keeps level with an object and as far along, on the track's centre line.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class FollowAnObject : public Component {
 public:
  Ref<SceneObject> followObject;

  void OnFrame() override;

  static void Describe(TypeBuilder<FollowAnObject>& type);
};

}  // namespace zarq
