#pragma once
// The game's sounds through an SDL audio device: every play and stop the engine records goes
// to our mixer, with the clip synthesised once when it is first heard; each frame the live
// volume and pitch of the playing sources and the listener volume follow. Works with any SDL
// audio driver, "dummy" and "disk" included.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "frontend/Mixer.h"

namespace zarq {

class SoundDevice : public AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;

  // Empty, with the reason in `error`, when no device opens (no sound card, say).
  static std::unique_ptr<SoundDevice> Open(Resources& resources, std::string* error);
  ~SoundDevice() override;
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  void Sound(const SoundEvent& event) override;
  void Follow(const Audio& audio);

 private:
  explicit SoundDevice(Resources& resources) : resources_(resources) {}
  static void Fill(void* self, Uint8* stream, int bytes);
  Samples ClipSamples(const std::string& path);

  Resources& resources_;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  Mixer mixer_;
  std::map<std::string, Samples, std::less<>> clips_;
};

}  // namespace zarq
