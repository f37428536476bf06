#include "engine/audio/AudioClip.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void AudioClip::Describe(RecordBuilder<AudioClip>& record) {
  record.Field("length", &AudioClip::length);
}
ZARQ_REGISTER_ASSET(AudioClip);

}  // namespace zarq
