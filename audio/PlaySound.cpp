/*
 * Forwards a sound id to the effect player, which is either handed over through SetupP or looked
 * up on first use. PlayMySound plays the object's own id.
 */
#include "audio/PlaySound.h"

#include "engine/core/World.h"

namespace zarq {

void PlaySound::Describe(TypeBuilder<PlaySound>& type) {
  type.Field("soundInd", &PlaySound::soundInd)
      .Field("makeNoise", &PlaySound::makeNoise)
      .Operation("PlayMySound", &PlaySound::PlayMySound)
      .Operation("PlaySoundFX", &PlaySound::PlaySoundFX);
}
ZARQ_REGISTER(PlaySound);

void PlaySound::PlayMySound() {
  if (soundInd == 0) return;
  PlaySoundFX(soundInd);
}

void PlaySound::PlaySoundFX(int id) {
  // A failed lookup is tried again on the next call.
  if (!makeNoise) makeNoise = Ref<MakeNoiseZarq>(world().FindFirst<MakeNoiseZarq>());
  if (makeNoise) makeNoise->PlaySFX(id);
}

void PlaySound::SetupP(MakeNoiseZarq& player) {
  makeNoise = Ref<MakeNoiseZarq>(player);
}

}  // namespace zarq
