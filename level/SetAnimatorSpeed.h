#pragma once
// A playback speed that a stage event gives an animation controller (1 is normal speed).
#include "engine/content/FieldCodec.h"

namespace zarq {

class Animator;

struct SetAnimatorSpeed {
  Ref<Animator> animator;
  float speed = 1.0f;
  static void Describe(RecordBuilder<SetAnimatorSpeed>& record);
};

}  // namespace zarq
