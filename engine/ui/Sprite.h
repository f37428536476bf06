#pragma once
// A picture for images: a texture file under the content root (none yet: the window draws
// the sprite's flat colour) and its size in reference pixels.
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

class Sprite : public Asset {
 public:
  std::string texture;
  Vec2 size{100.0f, 100.0f};
  Color color;
  static void Describe(RecordBuilder<Sprite>& record);
};

}  // namespace zarq
