#pragma once
// The sliding sections' own sound player: three pooled sources beside the effects, so
// that the long slide loop never takes a source from them.
#include "audio/SoundPool.h"

namespace zarq {

class SlideNoise : public SoundPool {
 public:
  SlideNoise() : SoundPool(3) {}
  static void Describe(TypeBuilder<SlideNoise>& type);
};

}  // namespace zarq
