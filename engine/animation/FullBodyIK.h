#pragma once
// A full-body IK solver's settings: the objects its effectors reach for and how strongly
// positions are pulled toward them (0 leaves the animated pose as it is, 1 reaches fully).
// Plain state: the solver itself comes with the animation backend.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class FullBodyIK : public Component {
 public:
  float positionWeight = 1.0f;
  Ref<SceneObject> bodyTarget;
  Ref<SceneObject> leftHandTarget;
  Ref<SceneObject> rightHandTarget;
  Ref<SceneObject> leftFootTarget;
  Ref<SceneObject> rightFootTarget;

  static void Describe(TypeBuilder<FullBodyIK>& type);
};

}  // namespace zarq
