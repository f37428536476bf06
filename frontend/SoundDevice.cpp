/*
 * Connects the engine's sound events to an SDL audio device that pulls samples through a callback.
 * Sound and Follow change the mixer from the caller's side while Fill reads it on SDL's audio
 * thread, so both take the device lock first. Clips are synthesised before locking and kept by
 * path.
 */
#include "frontend/SoundDevice.h"

#include "engine/audio/AudioSource.h"
#include "frontend/Synth.h"

namespace zarq {
namespace {

// Holds the device's lock for a scope, so the mixer never changes while it is being played.
class DeviceLock {
 public:
  // SDL holds this same lock while it runs the callback, so Fill cannot start until the scope
  // ends.
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

}  // namespace

// On an early return the destructor undoes just the steps that succeeded, as recorded in
// audioStarted_ and device_.
std::unique_ptr<SoundDevice> SoundDevice::Open(Resources& resources, std::string* error) {
  std::unique_ptr<SoundDevice> sound(new SoundDevice(resources));
  sound->audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!sound->audioStarted_) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &SoundDevice::Fill;
  wanted.userdata = sound.get();
  // No format changes are allowed, so SDL converts for the hardware and Fill can count on stereo
  // floats.
  sound->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (sound->device_ == 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // Devices open paused; the callback starts only now, with the object fully set up.
  SDL_PauseAudioDevice(sound->device_, 0);
  return sound;
}

SoundDevice::~SoundDevice() {
  // Closing comes first: it ends the callbacks before the mixer they read is destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Fill(void* self, Uint8* stream, int bytes) {
  auto& sound = *static_cast<SoundDevice*>(self);
  // A stereo frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
  sound.mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

Samples SoundDevice::ClipSamples(const std::string& path) {
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  Samples samples;
  if (AssetRef<AudioClip> clip = resources_.LoadAsset<AudioClip>(path))
    samples = std::make_shared<const std::vector<float>>(Synthesize(*clip, kSampleRate));
  // A clip that fails to load is stored as an empty pointer, so it is not looked up again on later
  // plays.
  clips_.emplace(path, samples);
  return samples;
}

void SoundDevice::Sound(const SoundEvent& event) {
  if (event.kind == SoundEvent::Kind::Play) {
    Samples samples = ClipSamples(event.clip);  // outside the lock: it may take a while
    const DeviceLock lock(device_);
    mixer_.Play(event.playId, std::move(samples), event.volume, event.pitch, event.loop);
    return;
  }
  const DeviceLock lock(device_);
  mixer_.Stop(event.playId);
}

void SoundDevice::Follow(const Audio& audio) {
  const DeviceLock lock(device_);
  mixer_.SetMaster(audio.listenerVolume());
  for (const AudioSource* source : audio.sources())
    if (source->playing) mixer_.Set(source->playId, source->volume, source->pitch);
}

}  // namespace zarq
