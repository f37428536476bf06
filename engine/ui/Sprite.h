#pragma once
// A picture for images: a texture file under the content root (none yet: the window draws
// the sprite's flat colour in its `shape`) and its size in reference pixels.
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

// The outline a sprite without a texture is drawn in, so an icon reads as one.
enum class SpriteShape { Rounded = 0, Circle = 1, Star = 2, Diamond = 3 };
ZARQ_ENUM(SpriteShape, {"Rounded", 0}, {"Circle", 1}, {"Star", 2}, {"Diamond", 3});

class Sprite : public Asset {
 public:
  std::string texture;
  Vec2 size{100.0f, 100.0f};
  Color color;
  SpriteShape shape = SpriteShape::Rounded;
  static void Describe(RecordBuilder<Sprite>& record);
};

}  // namespace zarq
