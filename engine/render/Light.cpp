/*
 * Names the light's two fields for content and registers the type.
 */
#include "engine/render/Light.h"

namespace zarq {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Field("intensity", &Light::intensity).Field("color", &Light::color);
}
ZARQ_REGISTER(Light);

}  // namespace zarq
