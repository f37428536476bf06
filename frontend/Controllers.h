#pragma once
// The game controllers plugged in, opened as they arrive and closed as they go, and the
// game's haptics as their rumble. Without a controller, haptics do nothing.
#include <vector>

#include "engine/platform/Haptics.h"
#include "frontend/SdlHandles.h"

namespace zarq {

struct Rumble {
  float low = 0.0f;   // the heavy motor, 0..1
  float high = 0.0f;  // the light one
  Uint32 milliseconds = 0;
};

// How a haptic request feels as rumble: a predefined type by its table, a transient tap
// and a continuous haptic from their intensity (strength) and sharpness (the light motor's
// share).
Rumble RumbleFor(const HapticRequest& request);

class Controllers : public HapticsOutput {
 public:
  // SDL's device events: an index when added, an instance id when removed.
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID instance);
  std::size_t count() const { return open_.size(); }

  void Haptic(const HapticRequest& request) override;

 private:
  std::vector<SdlControllerHandle> open_;
};

}  // namespace zarq
