#pragma once
// A sound as data: how long it lasts at pitch 1. Its resource path ("Audio/Effects/Gem") is
// its name in reports; the desktop makes the actual sound from it.
#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

class AudioClip : public Asset {
 public:
  float length = 1.0f;  // seconds at pitch 1
  static void Describe(RecordBuilder<AudioClip>& record);
};

}  // namespace zarq
