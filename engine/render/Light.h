#pragma once
// A light; the game changes its intensity and switches it on and off (it shines while the
// component is enabled).
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Light : public Component {
 public:
  float intensity = 1.0f;
  Color color;

  static void Describe(TypeBuilder<Light>& type);
};

}  // namespace zarq
