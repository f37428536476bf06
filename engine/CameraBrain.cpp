/*
 * Registers the camera brain with its default blend as a field.
 */
#include "engine/CameraBrain.h"

namespace zarq {

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
  type.Field("defaultBlend", &CameraBrain::defaultBlend);
}
ZARQ_REGISTER(CameraBrain);

}  // namespace zarq
