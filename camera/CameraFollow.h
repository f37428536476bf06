#pragma once
// The follow-camera rig that keeps the runner in view.
#include "camera/CamSetup.h"
#include "engine/TypeRegistry.h"

namespace zarq {

class CameraFollow : public Component {
 public:
  CamSetup _defaultCamSetup;
  CamSetup _currentCamSetup;

  // A camera zone's settings (or the default ones again) take over.
  void SetCamControlValues(const CamSetup& camSetup);

  static void Describe(TypeBuilder<CameraFollow>& type);
};

}  // namespace zarq
