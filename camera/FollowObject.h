#pragma once
// Creeps after an object, 32 units below it, at most `interested` units a frame.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class FollowObject : public Component {
 public:
  Ref<SceneObject> following;
  float interested = 0.0f;  // the largest step per frame, whatever the frame's length

  void OnAfterFrame() override;

  static void Describe(TypeBuilder<FollowObject>& type);
};

}  // namespace zarq
