#pragma once
// A sound player on a scene object. Playback runs in game time: a non-looping clip is
// playing until its length / |pitch| game seconds have passed, so it holds while the game
// is paused (time scale 0) and a pitch of 0 holds it where it is until it is stopped. A
// source that is disabled or hidden stops and cannot play.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeRegistry.h"

namespace zarq {

class AudioSource : public Component {
 public:
  AssetRef<AudioClip> clip;
  float volume = 1.0f;  // the listener volume scales it again on output
  float pitch = 1.0f;   // playback speed; the sign is ignored
  bool loop = false;    // for Play; one-shots never loop
  bool music = false;   // sampled once a second of game time into the sim's report
  // State, for tests and the sim's watches; content leaves them alone.
  bool playing = false;  // the clip started by Play is playing (one-shots aside)
  float time = 0.0f;     // seconds into that clip, at pitch 1
  int playId = 0;        // the id of the last play on this source, 0 before any
  // The game's own number for what it plays next here (a sound-effect id, say), kept with
  // each play for the sim's report; -1 for none.
  int soundId = -1;

  // Starts `clip` from the beginning, cutting off what Play started before.
  void Play();
  // Plays `shot` over whatever plays, at `volume` × `volumeScale`, once.
  void PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  bool isPlaying() const { return playing || !shots_.empty(); }
  std::size_t oneShotCount() const { return shots_.size(); }

  // The Audio service moves playback on by `deltaTime` game seconds each frame.
  void Advance(double deltaTime);

  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(TypeBuilder<AudioSource>& type);

 private:
  struct Shot {
    int playId = 0;
    int sound = -1;
    AssetRef<AudioClip> clip;
    float volumeScale = 1.0f;
    double position = 0.0;
  };
  enum class Ending { Stopped, Ended };

  int Started(const AssetRef<AudioClip>& what, float playVolume, bool looping, bool oneShot);
  void Finished(int id, int sound, const AssetRef<AudioClip>& what, float playVolume, bool looping,
                bool oneShot, Ending how);
  void EndPlay(Ending how);

  // What Play started, which may differ from `clip` once content changes it.
  AssetRef<AudioClip> current_;
  int currentSound_ = -1;
  double position_ = 0.0;
  std::vector<Shot> shots_;
};

}  // namespace zarq
