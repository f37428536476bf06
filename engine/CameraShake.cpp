/*
 * Registers the shake component, with its strength, vertical switch and duration as named fields.
 */
#include "engine/CameraShake.h"

namespace zarq {

void CameraShake::Describe(TypeBuilder<CameraShake>& type) {
  type.Field("intensity", &CameraShake::intensity)
      .Field("vertical", &CameraShake::vertical)
      .Field("duration", &CameraShake::duration);
}
ZARQ_REGISTER(CameraShake);

}  // namespace zarq
