/*
 * Plays table entries on a pool of sources built in OnCreated. PlaySFX asks ChooseSource for a
 * source per matching entry, then sets it up and starts it; OnFrame clears the tags of silent
 * sources and stops everything while sound is off. The source and tag lists share their indices.
 */
#include "audio/SoundPool.h"

#include <algorithm>

#include "audio/SoundPlayers.h"
#include "engine/core/World.h"

namespace zarq {

void SoundPool::OnCreated() {
  _zarqPrefab = Ref<ZarqPrefab>(world().FindFirst<ZarqPrefab>());
  const std::size_t count = static_cast<std::size_t>(std::max(_sourceCount, 0));
  _sources.assign(count, {});
  _audiotagss.assign(count, {});
  startedNow_.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* made = SpawnAudioSource(object());
    // The remaining slots stay as empty references, which the loops over the pool skip.
    if (!made) break;  // the template is missing; the log says why
    _sources[i] = Ref<AudioSource>(made->GetComponent<AudioSource>());
    _audiotagss[i] = Ref<AudioTag>(made->GetComponent<AudioTag>());
  }
}

// Scans in pool order and takes the first source that is idle or already playing this id, passing
// over those started by the same PlaySFX call. Returns nullptr only when the pool has no source at
// all.
AudioSource* SoundPool::ChooseSource(int id) {
  AudioSource* first = nullptr;
  for (std::size_t i = 0; i < _sources.size(); ++i) {
    AudioSource* source = _sources[i].get();
    if (!source) continue;
    if (!first) first = source;
    // Two entries of one id sound together: the second must not cut off the first.
    if (std::find(startedNow_.begin(), startedNow_.end(), source) != startedNow_.end()) continue;
    AudioTag* tag = i < _audiotagss.size() ? _audiotagss[i].get() : nullptr;
    if (!source->isPlaying()) {
      if (tag) tag->_id = id;
      return source;
    }
    if (tag && tag->_id == id) {
      source->Stop();
      return source;
    }
  }
  // Every source is busy with another sound: the first gives way and keeps its tag.
  return first;
}

void SoundPool::PlaySFX(int id) {
  const GameDatas* saved = SavedSettings(_zarqPrefab.get());
  if (id == 0 || !saved || !saved->soundOn) return;
  startedNow_.clear();
  for (AudioClipsZarq& entry : AudioList) {
    // Skipping entries without clips matters below, where the result of PickClip is dereferenced
    // untested.
    if (entry.id != id || entry.clip.empty()) continue;
    AudioSource* source = ChooseSource(id);
    if (!source) return;
    source->volume = entry.volume * sfxVolume * saved->soundFXVolume;
    source->loop = entry.loop;
    // A pitch below 0.1, such as 0, counts as normal speed. Slow motion then halves it, so 1.2
    // becomes 0.6; the value is set at the start and not updated while the sound plays.
    float pitch = entry.pitch >= 0.1f ? entry.pitch : 1.0f;
    if (_zarqPrefab->slowMotionEffect) pitch *= 0.5f;
    source->pitch = pitch;
    source->clip = *entry.PickClip(world().random());
    source->soundId = id;
    source->Play();
    startedNow_.push_back(source);
  }
}

void SoundPool::StopAllSounds() {
  for (const Ref<AudioSource>& source : _sources)
    if (source) source->Stop();
}

void SoundPool::OnFrame() {
  const GameDatas* saved = SavedSettings(_zarqPrefab.get());
  if (!saved) return;
  if (!saved->soundOn) {
    // Sounds are stopped rather than muted, so a loop does not resume when sound returns.
    StopAllSounds();
    return;
  }
  for (std::size_t i = 0; i < _sources.size() && i < _audiotagss.size(); ++i)
    if (_sources[i] && _audiotagss[i] && !_sources[i]->isPlaying()) _audiotagss[i]->_id = -1;
}

}  // namespace zarq
