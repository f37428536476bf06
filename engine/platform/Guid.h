#pragma once
// Random GUIDs ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase, version 4). The desktop draws
// them from the operating system's strong randomness; `sim` from a seeded generator of its
// own, so its reports repeat and drawing a GUID never shifts the game's random sequence.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace zarq {

class GuidSource : public Service {
 public:
  // Strong randomness (getrandom, else /dev/urandom).
  GuidSource() = default;
  // The same GUIDs, in the same order, for the same seed.
  explicit GuidSource(std::uint64_t seed) : seeded_(Random(seed)) {}

  std::string NewGuid();

 private:
  std::optional<Random> seeded_;
};

}  // namespace zarq
