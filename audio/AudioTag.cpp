/*
 * Registers a component whose one described field is _id.
 */
#include "audio/AudioTag.h"

namespace zarq {

void AudioTag::Describe(TypeBuilder<AudioTag>& type) {
  type.Field("_id", &AudioTag::_id);
}
ZARQ_REGISTER(AudioTag);

}  // namespace zarq
