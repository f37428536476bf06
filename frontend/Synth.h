#pragma once
// Turns an audio clip's synthesis parameters into mono samples in -1..1.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace zarq {

std::vector<float> Synthesize(const AudioClip& clip, int sampleRate);

}  // namespace zarq
