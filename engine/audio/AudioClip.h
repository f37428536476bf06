#pragma once
// A sound as data: how long it lasts at pitch 1, and how the desktop synthesises it when the
// clip loads, so that no recording has to ship. Its resource path ("Audio/Effects/Gem") is its
// name in reports.
//
// A clip is a wave at `frequency` that sweeps to `endFrequency` over its length, with white
// noise mixed in, shaped by an attack and a release. With a melody the wave plays the notes
// in turn, `noteLength` each, every note with its own attack and release, and the melody
// repeats until the clip ends.
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

enum class SynthWave { Sine, Square, Triangle, Saw, Noise };
ZARQ_ENUM(SynthWave, {"Sine", 0}, {"Square", 1}, {"Triangle", 2}, {"Saw", 3}, {"Noise", 4});

// A melody note at or below this is a rest.
inline constexpr float kSynthRest = -48.0f;

class AudioClip : public Asset {
 public:
  float length = 1.0f;  // seconds at pitch 1
  SynthWave wave = SynthWave::Sine;
  float frequency = 440.0f;   // Hz
  float endFrequency = 0.0f;  // Hz at the end of the clip; 0: no sweep
  float noise = 0.0f;         // 0..1 of white noise in the mix
  float attack = 0.005f;      // seconds up to full volume
  float release = 0.1f;       // seconds down to silence at the end
  float volume = 0.5f;        // 0..1 at full
  std::vector<float> melody;  // semitones above `frequency`, one a note
  float noteLength = 0.25f;   // seconds
  static void Describe(RecordBuilder<AudioClip>& record);
};

}  // namespace zarq
