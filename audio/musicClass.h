#pragma once
// A music track and the volume it plays at before the saved music volume.
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

struct musicClass {
  AssetRef<AudioClip> clip;
  float volume = 1.0f;
  static void Describe(RecordBuilder<musicClass>& record);
};

}  // namespace zarq
