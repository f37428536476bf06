#pragma once
// Lets a stage-event object carry a sound effect of its own.
#include "audio/MakeNoiseZarq.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class PlaySound : public Component {
 public:
  int soundInd = 0;  // 0: none
  Ref<MakeNoiseZarq> makeNoise;

  void PlayMySound();
  void PlaySoundFX(int id);
  void SetupP(MakeNoiseZarq& player);
  static void Describe(TypeBuilder<PlaySound>& type);
};

}  // namespace zarq
