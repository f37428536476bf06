/*
 * Pure data for a level, with no lifecycle methods of its own: content fills the fields through
 * Describe and other components read them, reaching the object through the director.
 */
#pragma once
// The spawned level: its stages in play order, its cameras and camera goals, the countdown.
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/content/TypeRegistry.h"
#include "level/StageZarq.h"

namespace zarq {

class VirtualCamera;
class CameraBrain;

class LevelManagerSimple : public Component {
 public:
  bool hasPlayer = false;
  int stageIndex = 0;
  // Held by value, so StageZarq must be a complete type here; the camera types are only referred
  // to and can stay forward-declared.
  std::vector<StageZarq> stages;
  std::vector<Ref<SceneObject>> levelStages;
  float fogOffset = 0.0f;
  float countDownTimer = 0.0f;
  float countDownTimerDecrease = 0.0f;
  Ref<SceneObject> finalCameraPositionHolder;
  Ref<SceneObject> normalCameraPositionKeeper;
  CameraBlendDefinition someCustomBlend;
  Ref<VirtualCamera> gameCam;
  Ref<VirtualCamera> gameCam2X;
  Ref<VirtualCamera> onSuccessCam;
  Ref<VirtualCamera> onFailCam;
  Ref<VirtualCamera> x1x2Cam;
  Ref<VirtualCamera> changeCam;
  Ref<VirtualCamera> shelfCam;
  Ref<VirtualCamera> jeanCam;
  Ref<VirtualCamera> shelfsGroundCam;
  Ref<VirtualCamera> shelfsGroundRightCam;
  Ref<VirtualCamera> shelf3;
  Ref<VirtualCamera> shelf4;
  Ref<VirtualCamera> cabinetLongHalfDoor;
  Ref<CameraBrain> myBrain;
  // The nail task counts five nails for each entry, so adding one here lengthens that task by five
  // taps.
  std::vector<Ref<SceneObject>> hands;
  Ref<SceneObject> followCamObject;
  Ref<SceneObject> followTextObject;
  bool dontIncreaseLevelId = true;
  float objectSpawnPositionZ = 55.0f;

  static void Describe(TypeBuilder<LevelManagerSimple>& type);
};

}  // namespace zarq
