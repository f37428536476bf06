/*
 * Ties each setting to a field name through a record builder instead of a type builder, so a setup
 * is described as one value that components hold as a field of their own.
 */
#include "camera/CamSetup.h"

namespace zarq {

void CamSetup::Describe(RecordBuilder<CamSetup>& record) {
  // Names and members are paired by hand, so a setting added to the struct stays undescribed until
  // it gets an entry in this chain.
  record.Field("camDamp", &CamSetup::camDamp)
      .Field("camHeight", &CamSetup::camHeight)
      .Field("camDistance", &CamSetup::camDistance)
      .Field("camXOffset", &CamSetup::camXOffset)
      .Field("camOrbitRotation", &CamSetup::camOrbitRotation)
      .Field("dontMoveX", &CamSetup::dontMoveX)
      .Field("camRotationX", &CamSetup::camRotationX)
      .Field("camRotationY", &CamSetup::camRotationY)
      .Field("changeNormalCamFOV", &CamSetup::changeNormalCamFOV)
      .Field("normalCamFOV", &CamSetup::normalCamFOV)
      .Field("stillCam", &CamSetup::stillCam)
      .Field("stillCamFOV", &CamSetup::stillCamFOV)
      .Field("setDefaultOnExit", &CamSetup::setDefaultOnExit)
      .Field("overWriteDefaultCamDamp", &CamSetup::overWriteDefaultCamDamp)
      .Field("LeftBound", &CamSetup::LeftBound)
      .Field("RightBound", &CamSetup::RightBound)
      .Field("TopBound", &CamSetup::TopBound)
      .Field("BottomBound", &CamSetup::BottomBound)
      .Field("rainOffset", &CamSetup::rainOffset)
      .Field("rainRotation", &CamSetup::rainRotation);
}

}  // namespace zarq
