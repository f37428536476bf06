#pragma once
// Haptic feedback behind one global switch (on at start-up): predefined types, single
// transient taps, and one continuous haptic at a time. Headless, it records each request
// with its game time for the sim report's "haptics"; the desktop plugs in an output that
// turns them into controller rumble. A request made while the switch is off produces
// nothing, and turning the switch off ends a running continuous haptic.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/World.h"

namespace zarq {

enum class HapticType {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None
};
ZARQ_ENUM(HapticType, {"Selection", 0}, {"Success", 1}, {"Warning", 2}, {"Failure", 3},
          {"LightImpact", 4}, {"MediumImpact", 5}, {"HeavyImpact", 6}, {"RigidImpact", 7},
          {"SoftImpact", 8}, {"None", 9});

inline constexpr int kAllControllers = -1;

struct HapticOptions {
  // Devices without a haptic engine buzz plainly instead.
  bool fallbackVibration = true;
  bool controllerRumble = true;
  int controller = kAllControllers;
  // What plays on devices too old for continuous haptics.
  HapticType fallbackType = HapticType::None;
  // Owns the timed work of a predefined haptic (its rumble pattern); none: the service.
  Ref<Component> host;
};

struct HapticRequest {
  enum class Kind { Predefined, Transient, Continuous, StopContinuous };
  Kind kind = Kind::Predefined;
  double t = 0.0;  // game time
  HapticType type = HapticType::None;
  float intensity = 0.0f;  // 0 to 1
  float sharpness = 0.0f;  // 0 to 1
  float duration = 0.0f;   // seconds, continuous only
  HapticOptions options;
};

class HapticsOutput {
 public:
  virtual ~HapticsOutput() = default;
  virtual void Haptic(const HapticRequest& request) = 0;
};

class Haptics : public Service {
 public:
  // With room for a session's requests, so that a request made while playing allocates
  // nothing.
  explicit Haptics(const Time& time) : time_(time) { requests_.reserve(1024); }

  // Prepares the platform's haptic engine; requests work without it but feel plainer.
  void InitializeEngine() { engineReady_ = true; }
  bool engineReady() const { return engineReady_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetOutput(HapticsOutput* output) { output_ = output; }

  void PlayPredefined(HapticType type, HapticOptions options = {});
  void PlayTransient(float intensity, float sharpness, HapticOptions options = {});
  // Replaces a continuous haptic that still runs. Its duration is real time: the motor
  // does not slow down with the game.
  void PlayContinuous(float intensity, float sharpness, float duration, HapticOptions options = {});
  void StopContinuous();
  bool continuousRunning() const;

  const std::vector<HapticRequest>& requests() const { return requests_; }
  nlohmann::ordered_json ToJson() const;
  void AddToReport(nlohmann::ordered_json& report) const override;

 private:
  void Record(HapticRequest request);

  const Time& time_;
  bool engineReady_ = false;
  bool enabled_ = true;
  double continuousEnds_ = -1.0;  // real time; below now: none runs
  HapticsOutput* output_ = nullptr;
  std::vector<HapticRequest> requests_;
};

}  // namespace zarq
