#pragma once
// The sound-effect player: ten pooled sources, sounds asked for by id.
#include "audio/SoundPool.h"

namespace zarq {

class MakeNoiseZarq : public SoundPool {
 public:
  MakeNoiseZarq() : SoundPool(10) {}
  static void Describe(TypeBuilder<MakeNoiseZarq>& type);
};

}  // namespace zarq
