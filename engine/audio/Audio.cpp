#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodec.h"

namespace zarq {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Game times are sums of frame times; a report reads better as 1.25 than 1.2499999999999998.
double ReportTime(double t) {
  return std::round(t * 1e6) / 1e6;
}

// The shortest decimal that reads back as the same float, as in every other report value.
OrderedJson ReportFloat(float value) {
  const Json written = Codec<float>::Write(value);
  return written.is_number() ? OrderedJson(written.get<double>()) : OrderedJson(nullptr);
}

const char* KindName(SoundEvent::Kind kind) {
  switch (kind) {
    case SoundEvent::Kind::Play:
      return "play";
    case SoundEvent::Kind::Stop:
      return "stop";
    case SoundEvent::Kind::End:
      return "end";
  }
  return "play";
}

}  // namespace

void Audio::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void Audio::Forget(Component& component) {
  std::erase(sources_, &component);
}

void Audio::Record(SoundEvent event) {
  if (output_) output_->Sound(event);
  sounds_.push_back(std::move(event));
}

void Audio::BeginFrame(World& world) {
  const double deltaTime = world.time().deltaTime();
  // By index: an ending is recorded, and a backend told of it may start another sound.
  for (std::size_t i = 0; i < sources_.size(); ++i)
    if (sources_[i]->isPlaying()) sources_[i]->Advance(deltaTime);
}

void Audio::EndFrame(World&) {
  // The small slack lets a frame that lands on the second by float sums still count.
  if (time_.time() + 1e-9 < nextMusicSample_) return;
  nextMusicSample_ = std::floor(time_.time() + 1e-9) + 1.0;
  for (const AudioSource* source : sources_)
    if (source->music && source->isActive())
      music_.push_back({time_.time(), source->object().path(), source->clip.name(), source->volume,
                        source->pitch, source->isPlaying()});
}

OrderedJson Audio::SoundsJson() const {
  OrderedJson out = OrderedJson::array();
  for (const SoundEvent& event : sounds_) {
    out.push_back({{"t", ReportTime(event.t)},
                   {"event", KindName(event.kind)},
                   {"path", event.path},
                   {"play", event.playId},
                   {"sound", event.sound >= 0 ? OrderedJson(event.sound) : OrderedJson(nullptr)},
                   {"clip", event.clip},
                   {"volume", ReportFloat(event.volume)},
                   {"pitch", ReportFloat(event.pitch)},
                   {"loop", event.loop},
                   {"oneShot", event.oneShot}});
  }
  return out;
}

OrderedJson Audio::MusicJson() const {
  OrderedJson out = OrderedJson::array();
  for (const MusicSample& sample : music_) {
    out.push_back({{"t", ReportTime(sample.t)},
                   {"path", sample.path},
                   {"clip", sample.clip},
                   {"volume", ReportFloat(sample.volume)},
                   {"pitch", ReportFloat(sample.pitch)},
                   {"playing", sample.playing}});
  }
  return out;
}

void Audio::AddToReport(OrderedJson& report) const {
  report["sounds"] = SoundsJson();
  report["music"] = MusicJson();
}

}  // namespace zarq
