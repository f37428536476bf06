#pragma once
// Where a widget sits inside its parent's rectangle, in reference pixels. The anchors pick a
// box of the parent (0..1 on each axis: equal anchors make a point, 0 and 1 the whole span);
// `size` is added to that box's extent and `offset` moves the pivot from its place in the
// box. A widget without a rect fills its parent.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class UIRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100.0f, 100.0f};
  Vec2 offset{0.0f, 0.0f};
  static void Describe(TypeBuilder<UIRect>& type);
};

}  // namespace zarq
