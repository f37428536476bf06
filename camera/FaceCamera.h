#pragma once
// Turns its face away from an object, so that text and sprites on it read correctly from
// there.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class FaceCamera : public Component {
 public:
  Ref<SceneObject> mLookAt;

  void OnStart() override;
  void OnFrame() override;

  static void Describe(TypeBuilder<FaceCamera>& type);

 private:
  Ref<SceneObject> _myTransform;
};

}  // namespace zarq
