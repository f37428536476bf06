/*
 * Computes a clip sample by sample: a frequency moves a running phase, the phase picks a point on
 * the wave, and envelope and volume scale it. A melody or a pitch sweep changes the frequency
 * along the way, the melody taking precedence. The noise generator starts from a fixed seed, so
 * the same clip gives the same samples each time.
 */
#include "frontend/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zarq {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;

// A wave's value at `phase` (0..1 of a cycle).
float Wave(SynthWave wave, double phase, std::uint32_t& noiseState) {
  switch (wave) {
    case SynthWave::Sine:
      return static_cast<float>(std::sin(kTau * phase));
    case SynthWave::Square:
      return phase < 0.5 ? 0.6f : -0.6f;  // as loud to the ear as the sine
    case SynthWave::Triangle:
      return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    case SynthWave::Saw:
      return static_cast<float>(2.0 * phase - 1.0) * 0.7f;
    case SynthWave::Noise:
      break;
  }
  // Noise ignores the phase and steps the caller's state. The top 24 bits divided by 2^23 span 0
  // to just under 2, and subtracting 1 centres them on zero.
  noiseState = noiseState * 1664525u + 1013904223u;
  return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Up over `attack`, down over `release` before `length`, both in seconds.
float Envelope(double t, double length, double attack, double release) {
  double gain = 1.0;
  if (attack > 0.0 && t < attack) gain = t / attack;
  // The smaller gain wins where attack and release overlap. With length 1 and release 0.2, t = 0.9
  // gives 0.1 / 0.2 = 0.5.
  if (release > 0.0 && t > length - release) gain = std::min(gain, (length - t) / release);
  return static_cast<float>(std::clamp(gain, 0.0, 1.0));
}

}  // namespace

std::vector<float> Synthesize(const AudioClip& clip, int sampleRate) {
  // A negative length counts as zero and gives no samples.
  const double length = std::max(0.0f, clip.length);
  const auto count = static_cast<std::size_t>(length * sampleRate);
  std::vector<float> samples(count);
  const bool melodic = !clip.melody.empty() && clip.noteLength > 0.0f;
  const float noise = std::clamp(clip.noise, 0.0f, 1.0f);
  std::uint32_t noiseState = 22222u;
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double frequency = clip.frequency;
    float gain = Envelope(t, length, clip.attack, clip.release);
    if (melodic) {
      // The melody repeats until the clip ends. With notes of 0.25 s, t = 0.6 falls in note 2, 0.1
      // s into it.
      const auto note = static_cast<std::size_t>(t / clip.noteLength);
      const float step = clip.melody[note % clip.melody.size()];
      const double inNote = t - static_cast<double>(note) * clip.noteLength;
      // Each note has its own envelope on top of the clip's, its release capped at half the note.
      // A rest is silent, but time and phase run on.
      gain *= step <= kSynthRest ? 0.0f
                                 : Envelope(inNote, clip.noteLength, clip.attack,
                                            std::min<double>(clip.release, clip.noteLength * 0.5));
      // Steps are semitones from the clip's frequency: 12 doubles it, -12 halves it.
      frequency *= std::pow(2.0, step / 12.0);
    } else if (clip.endFrequency > 0.0f && length > 0.0) {
      // A sweep glides evenly in pitch, the way the ear hears it.
      frequency *= std::pow(clip.endFrequency / clip.frequency, t / length);
    }
    // Adding up the phase, instead of computing it from t, keeps the wave continuous when the
    // frequency changes. Dropping whole cycles keeps it within the 0 to 1 that Wave expects.
    phase += frequency / sampleRate;
    phase -= std::floor(phase);
    float value = Wave(clip.wave, phase, noiseState);
    if (noise > 0.0f)
      value = value * (1.0f - noise) + Wave(SynthWave::Noise, 0.0, noiseState) * noise;
    samples[i] = std::clamp(value * gain * clip.volume, -1.0f, 1.0f);
  }
  return samples;
}

}  // namespace zarq
