/*
 * Binds each data member of the level component to a text key through the builder, and registers
 * the type, so that content can fill it by name. There is no behaviour here: other components read
 * the values, as the nail task does with the hands. The camera and eventing headers are included
 * because the component's own headers only forward-declare those types.
 */
#include "level/LevelManagerSimple.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "level/EventingScript.h"

namespace zarq {

void LevelManagerSimple::Describe(TypeBuilder<LevelManagerSimple>& type) {
  // Each text is the key the builder knows the member by, and it is independent of the C++
  // identifier. Renaming a member alone leaves existing content readable; changing the text does
  // not. A new member needs a row of its own here before content can set it.
  type.Field("hasPlayer", &LevelManagerSimple::hasPlayer)
      .Field("stageIndex", &LevelManagerSimple::stageIndex)
      .Field("stages", &LevelManagerSimple::stages)
      .Field("levelStages", &LevelManagerSimple::levelStages)
      .Field("fogOffset", &LevelManagerSimple::fogOffset)
      .Field("countDownTimer", &LevelManagerSimple::countDownTimer)
      .Field("countDownTimerDecrease", &LevelManagerSimple::countDownTimerDecrease)
      .Field("finalCameraPositionHolder", &LevelManagerSimple::finalCameraPositionHolder)
      .Field("normalCameraPositionKeeper", &LevelManagerSimple::normalCameraPositionKeeper)
      .Field("someCustomBlend", &LevelManagerSimple::someCustomBlend)
      .Field("gameCam", &LevelManagerSimple::gameCam)
      .Field("gameCam2X", &LevelManagerSimple::gameCam2X)
      .Field("onSuccessCam", &LevelManagerSimple::onSuccessCam)
      .Field("onFailCam", &LevelManagerSimple::onFailCam)
      .Field("x1x2Cam", &LevelManagerSimple::x1x2Cam)
      .Field("changeCam", &LevelManagerSimple::changeCam)
      .Field("shelfCam", &LevelManagerSimple::shelfCam)
      .Field("jeanCam", &LevelManagerSimple::jeanCam)
      .Field("shelfsGroundCam", &LevelManagerSimple::shelfsGroundCam)
      .Field("shelfsGroundRightCam", &LevelManagerSimple::shelfsGroundRightCam)
      .Field("shelf3", &LevelManagerSimple::shelf3)
      .Field("shelf4", &LevelManagerSimple::shelf4)
      .Field("cabinetLongHalfDoor", &LevelManagerSimple::cabinetLongHalfDoor)
      .Field("myBrain", &LevelManagerSimple::myBrain)
      .Field("hands", &LevelManagerSimple::hands)
      .Field("followCamObject", &LevelManagerSimple::followCamObject)
      .Field("followTextObject", &LevelManagerSimple::followTextObject)
      .Field("dontIncreaseLevelId", &LevelManagerSimple::dontIncreaseLevelId)
      .Field("objectSpawnPositionZ", &LevelManagerSimple::objectSpawnPositionZ);
}
ZARQ_REGISTER(LevelManagerSimple);

}  // namespace zarq
