/*
 * Describes a clip entry's fields for content and picks its next variant at random, remembering
 * the choice in lastPlayed.
 */
#include "audio/AudioClipsZarq.h"

namespace zarq {

void AudioClipsZarq::Describe(RecordBuilder<AudioClipsZarq>& record) {
  record.Field("name", &AudioClipsZarq::name)
      .Field("id", &AudioClipsZarq::id)
      .Field("volume", &AudioClipsZarq::volume)
      .Field("pitch", &AudioClipsZarq::pitch)
      .Field("loop", &AudioClipsZarq::loop)
      .Field("lastPlayed", &AudioClipsZarq::lastPlayed)
      .Field("clip", &AudioClipsZarq::clip);
}

const AssetRef<AudioClip>* AudioClipsZarq::PickClip(Random& random) {
  const int count = static_cast<int>(clip.size());
  if (count == 0) return nullptr;
  if (count == 1) return &clip[0];
  int index = 0;
  // Two or more clips remain here, so a different one exists. lastPlayed starts at 0, so a fresh
  // entry does not open with clip 0.
  do {
    index = random.Range(0, count);
  } while (index == lastPlayed);
  lastPlayed = index;
  return &clip[static_cast<std::size_t>(index)];
}

}  // namespace zarq
