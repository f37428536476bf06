/*
 * Keeps a log of sounds as compact records whose paths and clip names are indexes into one shared
 * text, and expands them to events with strings only when they are read. Sources add themselves
 * through Register; BeginFrame advances the playing ones, which report their endings back through
 * Record, and EndFrame samples the music sources. An attached output hears of each sound as it is
 * recorded, whether or not the log still has room. Names are only ever appended, so an index in a
 * record stays good as long as the service lives.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FieldCodec.h"

namespace zarq {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Game times are sums of frame times; a report reads better as 1.25 than 1.2499999999999998.
double ReportTime(double t) {
  // Rounds to the nearest millionth of a second: 2.0000004 is reported as 2.
  return std::round(t * 1e6) / 1e6;
}

// The shortest decimal that reads back as the same float, as in every other report value.
OrderedJson ReportFloat(float value) {
  // A value the codec writes as something other than a number is reported as null.
  const Json written = Codec<float>::Write(value);
  return written.is_number() ? OrderedJson(written.get<double>()) : OrderedJson(nullptr);
}

// Whether `object`'s path (see SceneObject::path) is `path`, without building it.
bool HasPath(const SceneObject& object, std::string_view path) {
  // Strips names off the end while climbing to the root. For a Lamp under the root Room,
  // "Room/Lamp" loses "Lamp", then "/", then "Room", and nothing is left.
  for (const SceneObject* at = &object; at; at = at->parent()) {
    if (!path.ends_with(at->name)) return false;
    path.remove_suffix(at->name.size());
    if (!at->parent()) break;
    if (!path.ends_with('/')) return false;
    path.remove_suffix(1);
  }
  // Leftover text means the path goes higher than this object's root: with Room as root,
  // "House/Room/Lamp" still holds "House/" here and does not match.
  return path.empty();
}

// Room for a few sessions' sources and clips, named by path.
constexpr std::size_t kNameRoom = 1024;
constexpr std::size_t kNameTextRoom = 64 * 1024;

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

// The time is held by reference, so it must outlive the service. The two record lists reserve
// their full limit and Keep stops at it, so they never reallocate; the name list and its text have
// no limit and can still grow.
Audio::Audio(const Time& time, AudioRecordRoom room) : time_(time), room_(room) {
  soundRecords_.reserve(room_.sounds);
  musicRecords_.reserve(room_.music);
  names_.reserve(kNameRoom);
  text_.reserve(kNameTextRoom);
}

// Returns the index of an equal name if there is one, so a repeated name takes no more text.
std::uint32_t Audio::NameOf(std::string_view name) {
  // A level names a few dozen sources and clips, and records a few sounds a second.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (Named(static_cast<std::uint32_t>(i)) == name) return static_cast<std::uint32_t>(i);
  // The offset is taken before the text grows and the size after it: with 10 characters stored,
  // "Gem" gets offset 10 and size 13 - 10 = 3.
  names_.push_back({static_cast<std::uint32_t>(text_.size()), 0});
  text_.append(name);
  names_.back().size = static_cast<std::uint32_t>(text_.size() - names_.back().offset);
  return static_cast<std::uint32_t>(names_.size() - 1);
}

// The view points into the shared text, so don't hold it across an append, which may move the
// characters.
std::string_view Audio::Named(std::uint32_t name) const {
  return std::string_view(text_).substr(names_[name].offset, names_[name].size);
}

// As SceneObject::path builds it, without the strings in between.
void Audio::AppendPath(const SceneObject& object) {
  // The parent goes first, so the names come out from root to leaf.
  if (const SceneObject* parent = object.parent()) {
    AppendPath(*parent);
    text_.push_back('/');
  }
  text_.append(object.name);
}

// Matches the object's path as it is now: if that changes, the object gets a new entry and older
// records keep the old path.
std::uint32_t Audio::PathOf(const SceneObject& object) {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (HasPath(object, Named(static_cast<std::uint32_t>(i)))) return static_cast<std::uint32_t>(i);
  names_.push_back({static_cast<std::uint32_t>(text_.size()), 0});
  AppendPath(object);
  names_.back().size = static_cast<std::uint32_t>(text_.size() - names_.back().offset);
  return static_cast<std::uint32_t>(names_.size() - 1);
}

void Audio::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

// A source registers every time it is enabled and disabling does not remove it. A second entry
// would advance it twice a frame and sample its music twice.
void Audio::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

// The list holds bare pointers, so a source has to leave it before it is destroyed. Only addresses
// are compared, so a component that is not listed changes nothing.
void Audio::Forget(Component& component) {
  std::erase(sources_, &component);
}

// The earliest records win: with room for 2, a third is only counted.
void Audio::Keep(const SoundRecord& record) {
  if (soundRecords_.size() < room_.sounds)
    soundRecords_.push_back(record);
  else
    ++soundsLeftOut_;
}

void Audio::Keep(const MusicRecord& record) {
  if (musicRecords_.size() < room_.music)
    musicRecords_.push_back(record);
  else
    ++musicLeftOut_;
}

void Audio::Record(SoundEvent event) {
  if (output_) output_->Sound(event);
  Keep(SoundRecord{event.kind, event.t, NameOf(event.path), NameOf(event.clip), event.playId,
                   event.sound, event.volume, event.pitch, event.loop, event.oneShot});
}

void Audio::Record(SoundEvent::Kind kind, const AudioSource& source, int playId, int sound,
                   const AudioClip* clip, float volume, bool loop, bool oneShot) {
  const SoundRecord record{kind,
                           time_.time(),
                           PathOf(source.object()),
                           NameOf(clip ? std::string_view(clip->name) : std::string_view()),
                           playId,
                           sound,
                           volume,
                           source.pitch,
                           loop,
                           oneShot};
  // Kept before the output is told, so a sound the output starts in reply is logged after this
  // one.
  Keep(record);
  if (output_) output_->Sound(EventOf(record));
}

SoundEvent Audio::EventOf(const SoundRecord& record) const {
  return {record.kind,   record.t,     std::string(Named(record.path)),
          record.playId, record.sound, std::string(Named(record.clip)),
          record.volume, record.pitch, record.loop,
          record.oneShot};
}

// Expands only the records added since the last call: with 3 events written out and 5 records,
// just indexes 3 and 4. This relies on records never being removed or reordered. A later call may
// move the elements, so don't keep pointers to them.
const std::vector<SoundEvent>& Audio::sounds() const {
  for (std::size_t i = sounds_.size(); i < soundRecords_.size(); ++i)
    sounds_.push_back(EventOf(soundRecords_[i]));
  return sounds_;
}

const std::vector<MusicSample>& Audio::music() const {
  for (std::size_t i = music_.size(); i < musicRecords_.size(); ++i) {
    const MusicRecord& record = musicRecords_[i];
    music_.push_back({record.t, std::string(Named(record.path)), std::string(Named(record.clip)),
                      record.volume, record.pitch, record.playing});
  }
  return music_;
}

// The list's size is read again on each pass, so a source registered during the loop is reached in
// this same frame if it is playing.
void Audio::BeginFrame(World& world) {
  const double deltaTime = world.time().deltaTime();
  // By index: an ending is recorded, and a backend told of it may start another sound.
  for (std::size_t i = 0; i < sources_.size(); ++i)
    if (sources_[i]->isPlaying()) sources_[i]->Advance(deltaTime);
}

void Audio::EndFrame(World&) {
  // The small slack lets a frame that lands on the second by float sums still count.
  if (time_.time() + 1e-9 < nextMusicSample_) return;
  // Aims at the next whole second, so a long frame from 1.9 to 4.3 takes one sample and the next
  // is due at 5. The slack is needed here too: at 1.9999999999 a plain floor would set 2 as the
  // next time and sample that second twice.
  nextMusicSample_ = std::floor(time_.time() + 1e-9) + 1.0;
  // An active music source is sampled even when silent, with playing false. The volume is the
  // source's own, without the listener volume.
  for (const AudioSource* source : sources_)
    if (source->music && source->isActive()) {
      const AudioClip* clip = source->clip.get();
      Keep(MusicRecord{time_.time(), PathOf(source->object()),
                       NameOf(clip ? std::string_view(clip->name) : std::string_view()),
                       source->volume, source->pitch, source->isPlaying()});
    }
}

OrderedJson Audio::SoundsJson() const {
  OrderedJson out = OrderedJson::array();
  for (const SoundEvent& event : sounds()) {
    // A negative sound id, such as -1 for none, is written as null.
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
  for (const MusicSample& sample : music()) {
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
  // The counts appear only when something was left out, so a report without them holds every
  // record.
  if (soundsLeftOut_ > 0) report["soundsLeftOut"] = soundsLeftOut_;
  if (musicLeftOut_ > 0) report["musicLeftOut"] = musicLeftOut_;
}

}  // namespace zarq
