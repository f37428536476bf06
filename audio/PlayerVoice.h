#pragma once
// The player character's voice: one source, and a line is never cut off by the next.
#include <vector>

#include "audio/AudioClipsZarq.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

class ZarqPlayerController;

class PlayerVoice : public Component {
 public:
  std::vector<AudioClipsZarq> AudioList;
  Ref<AudioSource> _source;
  float sfxVolume = 0.5f;
  Ref<ZarqPrefab> _zarqPrefab;
  Ref<ZarqPlayerController> _player;  // the level's player, given by the level start

  void Speech(int id);
  void StopTalking();

  void OnCreated() override;
  void OnFrame() override;
  static void Describe(TypeBuilder<PlayerVoice>& type);
};

}  // namespace zarq
