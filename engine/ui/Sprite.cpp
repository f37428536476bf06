/*
 * Names the sprite's fields for content, the fallback shape among them, and registers it as an
 * asset.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void Sprite::Describe(RecordBuilder<Sprite>& record) {
  record.Field("texture", &Sprite::texture)
      .Field("size", &Sprite::size)
      .Field("color", &Sprite::color)
      .Field("shape", &Sprite::shape);
}
ZARQ_REGISTER_ASSET(Sprite);

}  // namespace zarq
