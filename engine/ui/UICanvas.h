#pragma once
// The root of a tree of widgets. A screen canvas lays its widgets out in reference pixels
// (a portrait phone, 1080 x 1920) and scales them to the screen; `match` blends between
// keeping the width (0) and keeping the height (1). A world canvas stands in the scene, its
// centre at its object, `worldUnitsPerPixel` world units to one of its pixels, for labels
// and bars over characters; it takes no taps.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class UICanvas : public Component {
 public:
  Vec2 referenceResolution{1080.0f, 1920.0f};
  float match = 0.5f;
  bool worldSpace = false;
  Vec2 worldSize{200.0f, 50.0f};  // a world canvas's own size, in its pixels
  float worldUnitsPerPixel = 0.01f;
  int sortOrder = 0;  // higher canvases draw over lower ones and take taps first
  static void Describe(TypeBuilder<UICanvas>& type);
};

}  // namespace zarq
