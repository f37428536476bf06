#pragma once
// The audio service: the listener volume, the sources in the scene, and a record of every
// play and stop (the sim report's "sounds") and of the music sources' volume once per
// second of game time ("music"). It moves every playing source on at the start of each
// frame, before the per-frame hooks ask whether a sound is still playing.
//
// The records name sources and clips by index into one list of the names seen, so that a
// frame that plays a sound builds no string: a path is written out the first time a source
// is heard under it, and the events themselves are written out when asked for. Their room is
// taken once, when the service is made, so that no frame of a long session grows them; what
// comes after the room is full is counted, not kept, and the report says how much was left
// out.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace zarq {

class AudioClip;
class AudioSource;

struct SoundEvent {
  enum class Kind { Play, Stop, End };  // End: a clip that is not looping ran out
  Kind kind = Kind::Play;
  double t = 0.0;    // game time
  std::string path;  // the source's object
  int playId = 0;
  int sound = -1;  // the id the game asked for, -1 for none
  std::string clip;
  float volume = 0.0f;
  float pitch = 0.0f;
  bool loop = false;
  bool oneShot = false;
};

struct MusicSample {
  double t = 0.0;
  std::string path;
  std::string clip;
  float volume = 0.0f;
  float pitch = 0.0f;
  bool playing = false;
};

// A real sound backend: told of every play and stop; it reads the live volume and pitch of
// `Audio::sources()` each frame.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Sound(const SoundEvent& event) = 0;
};

// How many records the service keeps: the defaults hold several hours of a session.
struct AudioRecordRoom {
  std::size_t sounds = 16 * 1024;
  std::size_t music = 8 * 3600;  // a sample a second of one track
};

class Audio : public Service {
 public:
  explicit Audio(const Time& time, AudioRecordRoom room = {});

  // 0 to 1, over every source.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  void SetOutput(AudioOutput* output) { output_ = output; }

  void Register(AudioSource& source);
  const std::vector<AudioSource*>& sources() const { return sources_; }
  int NextPlayId() { return ++lastPlayId_; }
  void Record(SoundEvent event);
  // The same, as a source makes it: its path and the clip's name are looked up, not built.
  void Record(SoundEvent::Kind kind, const AudioSource& source, int playId, int sound,
              const AudioClip* clip, float volume, bool loop, bool oneShot);

  const std::vector<SoundEvent>& sounds() const;
  const std::vector<MusicSample>& music() const;
  // The records that came after the room was full.
  std::size_t soundsLeftOut() const { return soundsLeftOut_; }
  std::size_t musicLeftOut() const { return musicLeftOut_; }
  nlohmann::ordered_json SoundsJson() const;
  nlohmann::ordered_json MusicJson() const;

  void BeginFrame(World& world) override;
  void EndFrame(World& world) override;
  void Forget(Component& component) override;
  void AddToReport(nlohmann::ordered_json& report) const override;

 private:
  const Time& time_;
  float listenerVolume_ = 1.0f;
  AudioOutput* output_ = nullptr;
  std::vector<AudioSource*> sources_;
  int lastPlayId_ = 0;
  double nextMusicSample_ = 1.0;

  struct SoundRecord {
    SoundEvent::Kind kind;
    double t;
    std::uint32_t path;
    std::uint32_t clip;
    int playId;
    int sound;
    float volume;
    float pitch;
    bool loop;
    bool oneShot;
  };
  struct MusicRecord {
    double t;
    std::uint32_t path;
    std::uint32_t clip;
    float volume;
    float pitch;
    bool playing;
  };
  // Where a name's characters are in `text_`.
  struct Name {
    std::uint32_t offset;
    std::uint32_t size;
  };
  std::uint32_t NameOf(std::string_view name);
  std::uint32_t PathOf(const SceneObject& object);
  std::string_view Named(std::uint32_t name) const;
  void AppendPath(const SceneObject& object);
  SoundEvent EventOf(const SoundRecord& record) const;
  void Keep(const SoundRecord& record);
  void Keep(const MusicRecord& record);

  // The names of sources and clips, one after another in reserved room: the first sound of a
  // source or clip allocates nothing either.
  std::string text_;
  std::vector<Name> names_;
  std::vector<SoundRecord> soundRecords_;
  std::vector<MusicRecord> musicRecords_;
  AudioRecordRoom room_;
  std::size_t soundsLeftOut_ = 0;
  std::size_t musicLeftOut_ = 0;
  // Written out from the records when asked for.
  mutable std::vector<SoundEvent> sounds_;
  mutable std::vector<MusicSample> music_;
};

}  // namespace zarq
