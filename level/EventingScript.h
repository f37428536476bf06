#pragma once
// A stage event: runs its action record when a stage ends, a zombie dies or a timeline fires.
// Companions on the same object (a camera shake, a haptic, a sound, a cut scene) follow it.
#include "engine/content/TypeRegistry.h"
#include "level/Eventing.h"

namespace zarq {

class GameManager;
class VibrationController;
class ZarqPlayerController;

class EventingScript : public Component {
 public:
  Eventing eventing;
  Ref<GameManager> _gameManager;

  // The level start hands over its director; what the event will show starts hidden.
  void SetupE(GameManager* gameManager);
  // Every switched-on action, in a fixed order; running it twice runs them twice.
  void ExecuteEvents();
  static void Describe(TypeBuilder<EventingScript>& type);

 private:
  static constexpr float kSpearSpeed = 15.0f;  // units per second
  static constexpr float kFallSpeedDivider = 10.0f;

  ZarqPlayerController* player() const;
  VibrationController* vibration() const;
  void ShowAndHideObjects();
  void DriveAnimators();
  void ActOnPlayer();
  void WalkOnBridge();
  void StartSliding();
  void StartMultiplierRun();
  void ReleaseArrow();
  void StartSlidingFinish();
  void EndSliding();
  void EndSlidingFinish();
  void EndStage();
  void SlowMotion();
  void RunCompanions();
  void StartSlide();
  void EndSlide();
  void ReleaseSpear(ZarqPlayerController& player);
  void LogLevelResourceNumber();
};

}  // namespace zarq
