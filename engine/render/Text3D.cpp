/*
 * Names the text's fields, its look included, for content and registers the component type.
 */
#include "engine/render/Text3D.h"

namespace zarq {

void Text3D::Describe(TypeBuilder<Text3D>& type) {
  type.Field("text", &Text3D::text)
      .Field("color", &Text3D::color)
      .Field("fontSize", &Text3D::fontSize)
      .Field("material", &Text3D::material);
}
ZARQ_REGISTER(Text3D);

}  // namespace zarq
