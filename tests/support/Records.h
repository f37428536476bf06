#pragma once
// Counts over what the headless audio and haptics services recorded.
#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/platform/Haptics.h"

namespace zarq::test {

// Plays of clips whose name contains `clipPart` ("Audio/Effects/Gem" counts every gem variant).
inline int PlaysOf(const World& world, const std::string& clipPart) {
  const auto& sounds = world.service<Audio>().sounds();
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const SoundEvent& s) {
    return s.kind == SoundEvent::Kind::Play && s.clip.find(clipPart) != std::string::npos;
  }));
}

// Requests of one of the predefined haptic effects.
inline int HapticsOf(const World& world, HapticType type) {
  const auto& requests = world.service<Haptics>().requests();
  return static_cast<int>(
      std::count_if(requests.begin(), requests.end(), [&](const HapticRequest& r) {
        return r.kind == HapticRequest::Kind::Predefined && r.type == type;
      }));
}

}  // namespace zarq::test
