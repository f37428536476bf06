#include "camera/CameraFollow.h"

namespace zarq {

void CameraFollow::Describe(TypeBuilder<CameraFollow>& type) {
  type.Field("_defaultCamSetup", &CameraFollow::_defaultCamSetup)
      .Field("_currentCamSetup", &CameraFollow::_currentCamSetup);
}
ZARQ_REGISTER(CameraFollow);

void CameraFollow::SetCamControlValues(const CamSetup& camSetup) {
  _currentCamSetup = camSetup;
}

}  // namespace zarq
