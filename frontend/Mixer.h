#pragma once
// Our small mixer: voices of mono samples, each with its volume, pitch (playback speed) and
// loop, under one master volume, mixed to interleaved stereo floats. Not thread-safe by
// itself: the audio device locks around it.
#include <memory>
#include <vector>

namespace zarq {

using Samples = std::shared_ptr<const std::vector<float>>;

class Mixer {
 public:
  void Play(int id, Samples samples, float volume, float pitch, bool loop);
  void Stop(int id);
  // Changes a playing voice; nothing when it has ended.
  void Set(int id, float volume, float pitch);
  void SetMaster(float volume) { master_ = volume; }
  bool IsPlaying(int id) const;
  std::size_t voiceCount() const { return voices_.size(); }

  // Fills `frames` stereo frames; voices that run out end.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    int id = 0;
    Samples samples;
    double position = 0.0;  // in samples, between them while pitched
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
  };
  Voice* Find(int id);

  std::vector<Voice> voices_;
  float master_ = 1.0f;
};

}  // namespace zarq
