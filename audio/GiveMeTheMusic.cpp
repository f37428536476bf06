/*
 * Plays one looping track on a source spawned in OnCreated. PlayMusic picks the entry and starts
 * it, EndMusic only raises a flag, and OnFrame turns the saved settings and that flag into volume
 * and pitch. With no saved record or no source, both PlayMusic and OnFrame do nothing to the
 * sound.
 */
#include "audio/GiveMeTheMusic.h"

#include <algorithm>

#include "audio/SoundPlayers.h"
#include "engine/core/World.h"

namespace zarq {

void GiveMeTheMusic::Describe(TypeBuilder<GiveMeTheMusic>& type) {
  type.Field("stageMusics", &GiveMeTheMusic::stageMusics)
      .Field("audioSource", &GiveMeTheMusic::audioSource)
      .Field("musicEnd", &GiveMeTheMusic::musicEnd)
      .Field("_zarqPrefab", &GiveMeTheMusic::_zarqPrefab)
      .Field("currentVolume", &GiveMeTheMusic::currentVolume)
      .Field("stageMusicIndGlobal", &GiveMeTheMusic::stageMusicIndGlobal)
      .Operation("PlayMusic", &GiveMeTheMusic::PlayMusic)
      .Operation("EndMusic", &GiveMeTheMusic::EndMusic);
}
ZARQ_REGISTER(GiveMeTheMusic);

void GiveMeTheMusic::OnCreated() {
  _zarqPrefab = Ref<ZarqPrefab>(world().FindFirst<ZarqPrefab>());
  SceneObject* made = SpawnAudioSource(object());
  audioSource = Ref<AudioSource>(made ? made->GetComponent<AudioSource>() : nullptr);
  if (!audioSource) return;
  audioSource->loop = true;
  audioSource->music = true;
}

const stageMusic* GiveMeTheMusic::Current() const {
  // A stage whose music type has no entry plays no music rather than reading past the list.
  if (stageMusicIndGlobal < 0 || stageMusicIndGlobal >= static_cast<int>(stageMusics.size()))
    return nullptr;
  return &stageMusics[static_cast<std::size_t>(stageMusicIndGlobal)];
}

void GiveMeTheMusic::PlayMusic(int stageMusicInd) {
  stageMusicIndGlobal = stageMusicInd;
  const stageMusic* track = Current();
  const GameDatas* saved = SavedSettings(_zarqPrefab.get());
  if (!track || !saved || !audioSource) return;
  // Two music types that share a clip run on without a restart; a track that is fading out is
  // started afresh.
  if (audioSource->isPlaying() && audioSource->clip == track->music.clip && !musicEnd) return;
  audioSource->clip = track->music.clip;
  currentVolume = track->music.volume * saved->musicVolume;
  audioSource->volume = currentVolume;
  audioSource->Stop();
  musicEnd = false;
  audioSource->Play();
}

void GiveMeTheMusic::EndMusic() {
  musicEnd = true;
}

void GiveMeTheMusic::OnFrame() {
  const GameDatas* saved = SavedSettings(_zarqPrefab.get());
  if (!saved || !audioSource) return;
  // Muting leaves the source running, so the track has moved on when music is switched back on.
  if (!saved->music) {
    audioSource->volume = 0.0f;
    return;
  }
  audioSource->pitch = _zarqPrefab->slowMotionEffect ? 0.5f : 1.0f;
  if (!musicEnd) {
    if (const stageMusic* track = Current()) {
      currentVolume = track->music.volume * saved->musicVolume;
      audioSource->volume = currentVolume;
    }
  } else {
    // Takes a share of the remaining volume each frame: at 60 Hz about 0.6%, leaving roughly 70%
    // after a second. The clamp keeps a very long frame from pushing the volume below zero.
    const float t = std::clamp(world().time().deltaTime() * 0.35f, 0.0f, 1.0f);
    audioSource->volume += (0.0f - audioSource->volume) * t;
  }
}

}  // namespace zarq
