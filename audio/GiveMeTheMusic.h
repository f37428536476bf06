#pragma once
// The stage music: one looping track, chosen by the stage's music type, that follows the
// saved music settings every frame and fades out once the level is over.
#include <vector>

#include "audio/stageMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

class GiveMeTheMusic : public Component {
 public:
  std::vector<stageMusic> stageMusics;
  Ref<AudioSource> audioSource;
  bool musicEnd = false;  // the current track is fading out
  Ref<ZarqPrefab> _zarqPrefab;
  float currentVolume = 0.0f;
  int stageMusicIndGlobal = 0;

  // Starts the track of a stage music type, unless it already plays and is not ending.
  void PlayMusic(int stageMusicInd);
  void EndMusic();

  void OnCreated() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<GiveMeTheMusic>& type);

 private:
  const stageMusic* Current() const;
};

}  // namespace zarq
