#pragma once
// A trail piece's follow distance behind the piece ahead, in world units along the track;
// stage events change it. The piece's spline follower trails the piece ahead at that distance.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class DollarChild : public Component {
 public:
  float offset = 0.0f;

  void OnFrame() override;

  static void Describe(TypeBuilder<DollarChild>& type);
};

}  // namespace zarq
