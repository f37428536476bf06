#pragma once
// Puts a World together with every engine service the game uses, for the sim, the desktop
// and the tests alike.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Clock.h"

#include "engine/core/World.h"

namespace zarq {

struct PlatformOptions {
  std::filesystem::path content = ZARQ_CONTENT_DIR;
  std::filesystem::path dataDir;  // empty: nothing is written to disk
  std::uint64_t seed = 1;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool headless = true;  // recorded services; deterministic ids and times
  // The local time at start-up; unset: the system's clock.
  std::optional<LocalDateTime> clock;
};

// The local time a sim starts at unless told otherwise.
inline constexpr LocalDateTime kDefaultSimClock{2026, 3, 2, 9, 25, 0};

// The user's data directory: $XDG_DATA_HOME/zarq, else ~/.local/share/zarq.
std::filesystem::path DefaultDataDir();

std::unique_ptr<World> MakeWorld(const PlatformOptions& options);

}  // namespace zarq
