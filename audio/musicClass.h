#pragma once
// A music track and the volume it plays at before the saved music volume.
#include "engine/AudioClip.h"
#include "engine/FieldCodec.h"

namespace zarq {

struct musicClass {
  AssetRef<AudioClip> clip;
  float volume = 1.0f;
  static void Describe(RecordBuilder<musicClass>& record);
};

}  // namespace zarq
