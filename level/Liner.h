#pragma once
// Slides its object along the world's −x axis at a steady speed.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class Liner : public Component {
 public:
  float speed = 0.7f;  // units per second

  void OnFrame() override;
  static void Describe(TypeBuilder<Liner>& type);
};

}  // namespace zarq
