/*
 * Registers the slide player with the fields and operations of SoundPool.
 */
#include "audio/SlideNoise.h"

namespace zarq {

void SlideNoise::Describe(TypeBuilder<SlideNoise>& type) {
  DescribePool(type);
}
ZARQ_REGISTER(SlideNoise);

}  // namespace zarq
