#pragma once
// A user-interface image filling its rectangle: a sprite (none: a flat rectangle), a colour
// that tints it, and a fill amount 0..1 that shows part of it the way `fillMethod` says:
// from the left, from the bottom, or clockwise from the top. An image that `blocksTaps`
// (a panel's backdrop) keeps taps on it from the game and from the widgets below it.
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Sprite.h"

namespace zarq {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };
ZARQ_ENUM(FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial", 2});

class UIImage : public Component {
 public:
  AssetRef<Sprite> sprite;
  Color color;
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool blocksTaps = false;
  static void Describe(TypeBuilder<UIImage>& type);
};

}  // namespace zarq
