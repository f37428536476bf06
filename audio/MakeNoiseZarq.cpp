/*
 * Registers the effect player with the fields and operations of SoundPool.
 */
#include "audio/MakeNoiseZarq.h"

namespace zarq {

void MakeNoiseZarq::Describe(TypeBuilder<MakeNoiseZarq>& type) {
  DescribePool(type);
}
ZARQ_REGISTER(MakeNoiseZarq);

}  // namespace zarq
