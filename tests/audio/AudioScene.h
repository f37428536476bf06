#pragma once
// A small scene for the sound and haptics tests: a World on the audio fixtures (or the
// shipped content), a persistent root with a saved record whose sound and music are on,
// and players added in code with their fields set before they are created.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "audio/AudioClipsZarq.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Frames.h"

namespace zarq::test {

inline std::filesystem::path AudioFixtures() {
  return FixtureContent("audio");
}

struct AudioSceneOptions {
  std::filesystem::path content = AudioFixtures();
  bool root = true;
  bool record = true;
};

class AudioScene {
 public:
  explicit AudioScene(AudioSceneOptions options = {}) {
    PlatformOptions platform;
    platform.content = options.content;
    world = MakeWorld(platform);
    if (!options.root) return;
    root = &world->CreateObject("ZarqPrefab").AddComponent<ZarqPrefab>();
    if (!options.record) return;
    root->gameData = AssetRef<GameDatas>(std::make_shared<GameDatas>());
    saved = root->gameData.get();
    saved->soundOn = true;
    saved->music = true;
    saved->haptic = true;
  }

  AssetRef<AudioClip> Clip(const std::string& path) const {
    return world->service<Resources>().LoadAsset<AudioClip>(path);
  }

  AudioClipsZarq Entry(int id, std::vector<std::string> clips, float volume = 1.0f,
                       float pitch = 1.0f, bool loop = false) const {
    AudioClipsZarq entry;
    entry.id = id;
    entry.volume = volume;
    entry.pitch = pitch;
    entry.loop = loop;
    for (const std::string& clip : clips) entry.clip.push_back(Clip("Clips/" + clip));
    return entry;
  }

  // A player whose fields `setUp` fills in before its "when created" runs.
  template <class T>
  T& Add(const std::string& name, const std::function<void(T&)>& setUp = {}) {
    SceneObject& staged = world->CreateStagedObject(name);
    T& player = staged.AddComponent<T>();
    if (setUp) setUp(player);
    world->GoLive(staged);
    return player;
  }

  void Run(int frames) { test::RunFrames(*world, frames, 1.0 / 60.0); }

  Audio& audio() const { return world->service<Audio>(); }

  std::vector<SoundEvent> Events(SoundEvent::Kind kind) const {
    std::vector<SoundEvent> found;
    for (const SoundEvent& event : audio().sounds())
      if (event.kind == kind) found.push_back(event);
    return found;
  }
  std::vector<SoundEvent> Plays() const { return Events(SoundEvent::Kind::Play); }

  std::unique_ptr<World> world;
  ZarqPrefab* root = nullptr;
  GameDatas* saved = nullptr;
};

}  // namespace zarq::test
