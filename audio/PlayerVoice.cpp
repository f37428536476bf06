/*
 * Speaks one line at a time through a source of its own. Speech drops a request while a line is
 * playing, and OnFrame silences the voice once sound is switched off.
 */
#include "audio/PlayerVoice.h"

#include "audio/SoundPlayers.h"
#include "engine/core/World.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

void PlayerVoice::Describe(TypeBuilder<PlayerVoice>& type) {
  type.Field("AudioList", &PlayerVoice::AudioList)
      .Field("_source", &PlayerVoice::_source)
      .Field("sfxVolume", &PlayerVoice::sfxVolume)
      .Field("_zarqPrefab", &PlayerVoice::_zarqPrefab)
      .Field("_player", &PlayerVoice::_player)
      .Operation("Speech", &PlayerVoice::Speech)
      .Operation("StopTalking", &PlayerVoice::StopTalking);
}
ZARQ_REGISTER(PlayerVoice);

void PlayerVoice::OnCreated() {
  _zarqPrefab = Ref<ZarqPrefab>(world().FindFirst<ZarqPrefab>());
  if (SceneObject* made = SpawnAudioSource(object()))
    _source = Ref<AudioSource>(made->GetComponent<AudioSource>());
}

void PlayerVoice::Speech(int id) {
  const GameDatas* saved = SavedSettings(_zarqPrefab.get());
  if (!saved || !saved->soundOn || !_source || _source->isPlaying()) return;
  // Only the first entry with the id is used, unlike SoundPool, which plays them all.
  for (AudioClipsZarq& entry : AudioList) {
    if (entry.id != id) continue;
    const AssetRef<AudioClip>* clip = entry.PickClip(world().random());
    if (!clip) return;
    // The three factors multiply: an entry at 0.8 with the default 0.5 and a saved volume of 1
    // plays at 0.4.
    _source->volume = entry.volume * sfxVolume * saved->soundFXVolume;
    _source->loop = entry.loop;
    _source->soundId = id;
    _source->PlayOneShot(*clip);
    return;
  }
}

void PlayerVoice::StopTalking() {
  if (_source) _source->Stop();
}

void PlayerVoice::OnFrame() {
  const GameDatas* saved = SavedSettings(_zarqPrefab.get());
  // Without a saved record a running line is left to finish.
  if (saved && !saved->soundOn && _source && _source->isPlaying()) _source->Stop();
}

}  // namespace zarq
