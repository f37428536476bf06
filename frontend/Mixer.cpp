/*
 * Keeps a list of playing voices and sums them into a stereo buffer on request. Play, Stop and Set
 * change the list by id; Mix advances each voice by its pitch and drops those that have run out.
 */
#include "frontend/Mixer.h"

#include <algorithm>
#include <cmath>

namespace zarq {

Mixer::Voice* Mixer::Find(int id) {
  auto found =
      std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return found == voices_.end() ? nullptr : &*found;
}

void Mixer::Play(int id, Samples samples, float volume, float pitch, bool loop) {
  // Checked before Stop, so a request without samples leaves the id's current voice playing. Mix
  // relies on voices never being empty.
  if (!samples || samples->empty()) return;
  // Keeps ids unique, which Find needs.
  Stop(id);
  voices_.push_back({id, std::move(samples), 0.0, volume, std::fabs(pitch), loop});
}

void Mixer::Stop(int id) {
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::Set(int id, float volume, float pitch) {
  if (Voice* voice = Find(id)) {
    voice->volume = volume;
    voice->pitch = std::fabs(pitch);
  }
}

bool Mixer::IsPlaying(int id) const {
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = *voice.samples;
    const double size = static_cast<double>(samples.size());
    const float gain = std::clamp(voice.volume, 0.0f, 1.0f) * master_;
    for (int frame = 0; frame < frames && voice.position < size; ++frame) {
      // Straight lines between samples keep pitched voices free of zipper noise.
      const auto index = static_cast<std::size_t>(voice.position);
      const float t = static_cast<float>(voice.position - static_cast<double>(index));
      // The last sample leads into the first when looping, and into silence otherwise.
      const float next =
          index + 1 < samples.size() ? samples[index + 1] : (voice.loop ? samples[0] : 0.0f);
      const float value = (samples[index] * (1.0f - t) + next * t) * gain;
      out[frame * 2] += value;
      out[frame * 2 + 1] += value;
      voice.position += voice.pitch;
      // Keeps the overshoot: with 100 samples, 100.5 wraps to 0.5.
      if (voice.loop && voice.position >= size) voice.position = std::fmod(voice.position, size);
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.samples->size());
  });
  // Clamped after summing, since several voices together can exceed 1.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace zarq
