/*
 * Turns haptic requests into controller rumble. RumbleFor reduces a request to two motor strengths
 * and a time, and Haptic sends that to the open controllers it is meant for. Added and Removed
 * keep the list of open controllers, whose positions serve as the controller numbers in a request.
 */
#include "frontend/Controllers.h"

#include <algorithm>

namespace zarq {
namespace {

// Clamped first, since a share outside 0..1 would not fit in 16 bits; 0.5 gives 32767.
Uint16 Motor(float share) {
  return static_cast<Uint16>(std::clamp(share, 0.0f, 1.0f) * 65535.0f);
}

// Each entry is the low motor's share, the high motor's share and milliseconds.
Rumble Predefined(HapticType type) {
  switch (type) {
    case HapticType::Selection:
      return {0.0f, 0.35f, 40};
    case HapticType::Success:
      return {0.3f, 0.6f, 150};
    case HapticType::Warning:
      return {0.5f, 0.5f, 200};
    case HapticType::Failure:
      return {0.8f, 0.4f, 300};
    case HapticType::LightImpact:
      return {0.2f, 0.4f, 50};
    case HapticType::MediumImpact:
      return {0.45f, 0.55f, 70};
    case HapticType::HeavyImpact:
      return {0.85f, 0.6f, 100};
    case HapticType::RigidImpact:
      return {0.3f, 0.9f, 60};
    case HapticType::SoftImpact:
      return {0.5f, 0.15f, 90};
    case HapticType::None:
      break;
  }
  return {};
}

Rumble FromValues(float intensity, float sharpness, float seconds) {
  const float strength = std::clamp(intensity, 0.0f, 1.0f);
  const float light = std::clamp(sharpness, 0.0f, 1.0f);
  return {strength * (1.0f - light), strength * light,
          static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f)};
}

}  // namespace

Rumble RumbleFor(const HapticRequest& request) {
  switch (request.kind) {
    case HapticRequest::Kind::Predefined:
      return Predefined(request.type);
    case HapticRequest::Kind::Transient:
      // A transient ignores the request's duration and gets a fixed 0.06 s.
      return FromValues(request.intensity, request.sharpness, 0.06f);
    case HapticRequest::Kind::Continuous:
      return FromValues(request.intensity, request.sharpness, request.duration);
    case HapticRequest::Kind::StopContinuous:
      break;
  }
  return {};
}

void Controllers::Added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SdlControllerHandle controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) return;
  // The device index serves only for opening; the instance id stays with the connection, and
  // Removed matches by it.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  Removed(id);  // SDL may announce a controller twice
  open_.push_back(std::move(controller));
}

// An id that is not open erases nothing, so Added can call this unconditionally.
void Controllers::Removed(SDL_JoystickID instance) {
  std::erase_if(open_, [instance](const SdlControllerHandle& controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get())) == instance;
  });
}

void Controllers::Haptic(const HapticRequest& request) {
  if (!request.options.controllerRumble) return;
  const Rumble rumble = RumbleFor(request);
  for (std::size_t i = 0; i < open_.size(); ++i) {
    // Numbers are places in open_: when controller 0 goes, controller 1 becomes 0.
    if (request.options.controller != kAllControllers &&
        request.options.controller != static_cast<int>(i))
      continue;
    // A stop is a rumble of nothing, which ends the one running.
    SDL_GameControllerRumble(open_[i].get(), Motor(rumble.low), Motor(rumble.high),
                             rumble.milliseconds);
  }
}

}  // namespace zarq
