#pragma once
// One entry of a clip table: the sound behind an id, with its variants.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/Random.h"

namespace zarq {

struct AudioClipsZarq {
  std::string name;  // a label for the level designer
  int id = 0;        // 0 is no sound
  float volume = 1.0f;
  float pitch = 1.0f;  // below 0.1: 1
  bool loop = false;
  int lastPlayed = 0;  // the variant played last
  std::vector<AssetRef<AudioClip>> clip;

  // The variant to play next: never the last one twice in a row when there is a choice.
  // nullptr for an entry without clips.
  const AssetRef<AudioClip>* PickClip(Random& random);
  static void Describe(RecordBuilder<AudioClipsZarq>& record);
};

}  // namespace zarq
