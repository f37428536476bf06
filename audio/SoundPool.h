#pragma once
// A fixed pool of audio sources that plays sounds by id, the sound-effect player and the
// sliding-sound player alike. The pool is built once, when created; no source is made
// while the game plays.
#include <vector>

#include "audio/AudioClipsZarq.h"
#include "audio/AudioTag.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

class SoundPool : public Component {
 public:
  std::vector<Ref<AudioSource>> _sources;
  std::vector<Ref<AudioTag>> _audiotagss;  // the tag of each source, same order
  int _sourceCount;
  std::vector<AudioClipsZarq> AudioList;
  float sfxVolume = 1.0f;
  Ref<ZarqPrefab> _zarqPrefab;

  // Every entry with this id plays, in table order.
  void PlaySFX(int id);
  void StopAllSounds();

  void OnCreated() override;
  void OnFrame() override;

 protected:
  explicit SoundPool(int sourceCount) : _sourceCount(sourceCount) {}

  template <class Pool>
  static void DescribePool(TypeBuilder<Pool>& type) {
    type.Field("_sources", &SoundPool::_sources)
        .Field("_audiotagss", &SoundPool::_audiotagss)
        .Field("_sourceCount", &SoundPool::_sourceCount)
        .Field("AudioList", &SoundPool::AudioList)
        .Field("sfxVolume", &SoundPool::sfxVolume)
        .Field("_zarqPrefab", &SoundPool::_zarqPrefab)
        .Operation("PlaySFX", &SoundPool::PlaySFX)
        .Operation("StopAllSounds", &SoundPool::StopAllSounds);
  }

 private:
  AudioSource* ChooseSource(int id);

  // The sources PlaySFX has started for the id it plays, kept from call to call so that a
  // sound costs no allocation.
  std::vector<AudioSource*> startedNow_;
};

}  // namespace zarq
