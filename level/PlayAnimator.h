#pragma once
// One animation trigger that a stage event fires.
#include <string>

#include "engine/content/FieldCodec.h"

namespace zarq {

class Animator;

struct PlayAnimator {
  Ref<Animator> animator;
  std::string animTrigger;
  static void Describe(RecordBuilder<PlayAnimator>& record);
};

}  // namespace zarq
