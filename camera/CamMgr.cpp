/*
 * Shows the referenced view once at start, and does nothing if the reference is empty.
 */
#include "camera/CamMgr.h"

namespace zarq {

void CamMgr::Describe(TypeBuilder<CamMgr>& type) {
  type.Field("CameraFridgeView", &CamMgr::CameraFridgeView);
}
ZARQ_REGISTER(CamMgr);

void CamMgr::OnStart() {
  if (CameraFridgeView) CameraFridgeView->SetShown(true);
}

}  // namespace zarq
