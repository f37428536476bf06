/*
 * Each frame aims the object at the point opposite mLookAt.
 */
#include "camera/FaceCamera.h"

namespace zarq {

void FaceCamera::Describe(TypeBuilder<FaceCamera>& type) {
  type.Field("mLookAt", &FaceCamera::mLookAt);
}
ZARQ_REGISTER(FaceCamera);

void FaceCamera::OnStart() {
  _myTransform = Ref<SceneObject>(object());
}

void FaceCamera::OnFrame() {
  if (!mLookAt || !_myTransform) return;
  Transform& own = _myTransform->transform();
  // Mirrors the other object through this one: own z 5 and its z 2 give 8.
  own.LookAt(2.0f * own.position() - mLookAt->transform().position());
}

}  // namespace zarq
