/*
 * Plays one main clip and any number of overlapping one-shots for a scene object, and reports
 * their starts and endings to the Audio service. Play and PlayOneShot announce a sound through
 * Started, while stops and natural ends both go through Finished. Enabling registers the source
 * with the service, whose frame step then calls Advance to move the sounds on and notice when they
 * run out.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Audio.h"

namespace zarq {
namespace {

// Frame times are floats added up in doubles; a clip whose length whole frames reach exactly
// must end on that frame, not the next.
constexpr double kEndSlack = 1e-6;

bool RanOut(double position, const AssetRef<AudioClip>& clip) {
  return !clip || position + kEndSlack >= clip->length;
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("music", &AudioSource::music)
      .Field("playing", &AudioSource::playing)
      .Field("time", &AudioSource::time)
      .Field("playId", &AudioSource::playId)
      .Field("soundId", &AudioSource::soundId)
      .Operation("Play", &AudioSource::Play)
      .Operation("Stop", &AudioSource::Stop);
}
ZARQ_REGISTER(AudioSource);

void AudioSource::OnEnabled() {
  // Room for a few one-shots at once: the first of a run allocates nothing.
  constexpr std::size_t kShotRoom = 4;
  shots_.reserve(kShotRoom);
  if (Audio* audio = world().FindService<Audio>()) audio->Register(*this);
}

// The source stays registered, but with nothing playing the service's frame step passes it over.
void AudioSource::OnDisabled() {
  Stop();
}

int AudioSource::Started(const AssetRef<AudioClip>& what, float playVolume, bool looping,
                         bool oneShot) {
  Audio* audio = world().FindService<Audio>();
  // Without the service the id just counts up on this source, and nothing is recorded.
  if (!audio) return playId + 1;
  const int id = audio->NextPlayId();
  audio->Record(SoundEvent::Kind::Play, *this, id, soundId, what.get(), playVolume, looping,
                oneShot);
  return id;
}

void AudioSource::Finished(int id, int sound, const AssetRef<AudioClip>& what, float playVolume,
                           bool looping, bool oneShot, Ending how) {
  Audio* audio = world().FindService<Audio>();
  if (!audio) return;
  audio->Record(how == Ending::Ended ? SoundEvent::Kind::End : SoundEvent::Kind::Stop, *this, id,
                sound, what.get(), playVolume, looping, oneShot);
}

void AudioSource::EndPlay(Ending how) {
  // Has to come before the resets below, as the record needs the clip and sound id they clear. The
  // volume recorded is the one at the ending, which may differ from the one at the start.
  if (playing) Finished(playId, currentSound_, current_, volume, loop, false, how);
  playing = false;
  current_ = {};
  currentSound_ = -1;
  position_ = 0.0;
  time = 0.0f;
}

void AudioSource::Play() {
  if (!isActive() || !clip) return;
  // Ends the running clip first, so its stop is logged ahead of the new start and the position is
  // back at 0.
  EndPlay(Ending::Stopped);
  playId = Started(clip, volume, loop, false);
  playing = true;
  current_ = clip;
  currentSound_ = soundId;
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& shot, float volumeScale) {
  if (!isActive() || !shot) return;
  const int id = Started(shot, volume * volumeScale, false, true);
  playId = id;
  shots_.push_back({id, soundId, shot, volumeScale, 0.0});
}

void AudioSource::Stop() {
  EndPlay(Ending::Stopped);
  // Volumes are worked out afresh: a shot scaled by 0.5 on a source now at 0.8 is recorded at 0.4.
  for (const Shot& shot : shots_)
    Finished(shot.playId, shot.sound, shot.clip, volume * shot.volumeScale, false, true,
             Ending::Stopped);
  shots_.clear();
}

void AudioSource::Advance(double deltaTime) {
  // At pitch -2 a frame of 0.1 seconds moves playback on by 0.2.
  const double step = deltaTime * std::fabs(static_cast<double>(pitch));
  if (playing) {
    position_ += step;
    if (!loop && RanOut(position_, current_)) {
      EndPlay(Ending::Ended);
    } else {
      // Wraps and keeps the overshoot: in a 2 second clip, 2.2 becomes 0.2, so the loop doesn't
      // drift. A zero length is left out because fmod by 0 gives NaN.
      if (loop && current_ && current_->length > 0.0f)
        position_ = std::fmod(position_, static_cast<double>(current_->length));
      time = static_cast<float>(position_);
    }
  }
  // Shots move by the same step as the main clip, and each one that runs out records its ending
  // before it is dropped.
  std::erase_if(shots_, [&](Shot& shot) {
    shot.position += step;
    if (!RanOut(shot.position, shot.clip)) return false;
    Finished(shot.playId, shot.sound, shot.clip, volume * shot.volumeScale, false, true,
             Ending::Ended);
    return true;
  });
}

}  // namespace zarq
