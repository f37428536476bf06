/*
 * Hands the component's SkyBoxMat to the world's render settings as the sky, each time the
 * SetSkyBoxMat operation is called.
 */
#include "effects/ChangeSkyBox.h"

#include "engine/render/RenderSettings.h"

namespace zarq {

void ChangeSkyBox::Describe(TypeBuilder<ChangeSkyBox>& type) {
  type.Field("SkyBoxMat", &ChangeSkyBox::SkyBoxMat)
      .Operation("SetSkyBoxMat", &ChangeSkyBox::SetSkyBoxMat);
}
ZARQ_REGISTER(ChangeSkyBox);

void ChangeSkyBox::SetSkyBoxMat() {
  world().service<RenderSettings>().SetSky(SkyBoxMat);
}

}  // namespace zarq
