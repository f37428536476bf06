#pragma once
// The follow camera's settings for one camera zone: where it sits behind the runner, how
// fast it settles, and what happens when the runner leaves the zone.
#include "engine/content/FieldCodec.h"
#include "engine/core/Math.h"

namespace zarq {

struct CamSetup {
  float camDamp = 0.0f;
  float camHeight = 0.0f;
  float camDistance = 0.0f;
  float camXOffset = 0.0f;
  float camOrbitRotation = 0.0f;  // degrees
  bool dontMoveX = false;
  float camRotationX = 0.0f;  // degrees
  float camRotationY = 0.0f;  // degrees
  bool changeNormalCamFOV = false;
  float normalCamFOV = 0.0f;
  Ref<SceneObject> stillCam;  // set: the camera holds this pose instead of following
  float stillCamFOV = 0.0f;
  bool setDefaultOnExit = false;
  float overWriteDefaultCamDamp = 0.0f;  // above 0: written into the default's camDamp on exit
  bool LeftBound = false;
  bool RightBound = false;
  bool TopBound = false;
  bool BottomBound = false;
  Vec3 rainOffset{0.0f};
  float rainRotation = 0.0f;  // degrees

  static void Describe(RecordBuilder<CamSetup>& record);
};

}  // namespace zarq
