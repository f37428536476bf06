#pragma once
// A trail piece's follow distance behind the piece ahead, in world units along the track;
// stage events change it. The piece's spline follower trails the piece ahead at that distance.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class SplineFollower;

class DollarChild : public Component {
 public:
  float offset = 0.0f;

  void OnFrame() override;

  static void Describe(TypeBuilder<DollarChild>& type);

 private:
  // The object's first follower, found once; a copy made from a template points at the
  // template's, so the owner is checked too.
  SplineFollower* follower();

  Ref<SplineFollower> follower_;
};

}  // namespace zarq
