/*
 * Copies its look into the world's render settings at the moment it is enabled, and not again
 * until the next time.
 */
#include "engine/render/SceneLook.h"

namespace zarq {

void SceneLook::Describe(TypeBuilder<SceneLook>& type) {
  type.Field("sky", &SceneLook::sky)
      .Field("fog", &SceneLook::fog)
      .Field("ambient", &SceneLook::ambient);
}
ZARQ_REGISTER(SceneLook);

void SceneLook::OnEnabled() {
  RenderSettings* settings = world().FindService<RenderSettings>();
  if (!settings) return;
  // Without a sky the current one stays; fog and ambient always overwrite.
  if (sky) settings->SetSky(sky);
  settings->fog = fog;
  settings->ambient = ambient;
}

}  // namespace zarq
