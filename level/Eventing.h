#pragma once
// The actions of one stage event, switched on and valued by the level designer. The script
// that holds it runs every switched-on action in one fixed order; see EventingScript.
#include <vector>

#include "engine/content/FieldCodec.h"
#include "level/PlayAnimator.h"
#include "level/SetAnimatorSpeed.h"

namespace zarq {

class FogFollowScript;
class SliderManager;
class SliderManagerFinish;

struct Eventing {
  std::vector<Ref<SceneObject>> activateObjects;  // hidden from the level start until run
  std::vector<Ref<SceneObject>> deactivateObjects;
  std::vector<PlayAnimator> playAnimators;
  std::vector<SetAnimatorSpeed> setAnimatorSpeeds;
  bool endStage = false;
  bool stopPlayer = false;
  bool fallPlayer = false;
  bool jumpPlayer = false;
  float slowMotionEffect = 0.0f;  // seconds; 0: none
  bool endSlowMotionEffect = false;
  bool thereInNoiseFalse = false;
  bool startx1x2Game = false;
  bool releaseX1X2Arrow = false;
  bool startSliding = false;
  bool startSlidingFinish = false;
  bool endSliding = false;
  Ref<SliderManager> sliderManager;  // the zip line the sliding switches act on
  bool endSlidingFinish = false;
  Ref<SliderManagerFinish> sliderManagerFinish;
  bool startWalkingOnBridge = false;
  bool stopWalkingOnBridge = false;
  bool changeSplineSpeed = false;
  float splineSpeed = 0.0f;
  bool changeSplineFollow = false;
  float followDistance = 0.0f;

  // Switches and values the level data carries and nothing acts on.
  bool shockPlayer = false;
  bool crouchPlayer = false;
  bool standPlayer = false;
  bool dontShoot = false;
  bool canShoot = false;
  bool enterFPSMode = false;
  bool exitFPSMode = false;
  bool goToPainting = false;
  bool makeFormation = false;
  bool changeFogOffset = false;
  Ref<SceneObject> playerGrabPosition;
  float fogOffset = 0.0f;
  Ref<FogFollowScript> fogFollowScript;

  static void Describe(RecordBuilder<Eventing>& record);
};

}  // namespace zarq
