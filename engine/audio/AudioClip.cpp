/*
 * Lists the clip's data fields by name for the record builder and registers AudioClip as an asset
 * type; nothing here synthesises or plays a sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void AudioClip::Describe(RecordBuilder<AudioClip>& record) {
  record.Field("length", &AudioClip::length)
      .Field("wave", &AudioClip::wave)
      .Field("frequency", &AudioClip::frequency)
      .Field("endFrequency", &AudioClip::endFrequency)
      .Field("noise", &AudioClip::noise)
      .Field("attack", &AudioClip::attack)
      .Field("release", &AudioClip::release)
      .Field("volume", &AudioClip::volume)
      .Field("melody", &AudioClip::melody)
      .Field("noteLength", &AudioClip::noteLength);
}
ZARQ_REGISTER_ASSET(AudioClip);

}  // namespace zarq
