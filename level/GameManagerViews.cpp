// GameManager: the level's views, the virtual-camera switches and the smooth-follow goals.
#include "camera/CameraSmoothFollowZarq.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "minigames/FridgeScript.h"

namespace zarq {

// A level's own switches blend the same way: the level's blend goes into the brain before the
// views change. The stage events cut with whatever the brain holds.
void GameManager::LoadLevelBlend() {
  if (!_levelManager) return;
  if (CameraBrain* brain = _levelManager->myBrain.get())
    brain->defaultBlend = _levelManager->someCustomBlend;
}

// Either reference may be empty, and that half is then skipped. Hiding comes first, so a camera
// passed as both ends up shown.
void GameManager::SwitchView(const Ref<VirtualCamera>& hide, const Ref<VirtualCamera>& show,
                             ViewBlend blend) {
  if (blend == ViewBlend::Level) LoadLevelBlend();
  if (hide) hide->object().SetShown(false);
  if (show) show->object().SetShown(true);
}

// Takes pointers to members so that callers can name two camera fields without touching the level
// manager, which is checked here before either is read.
void GameManager::SwitchLevelCamera(Ref<VirtualCamera> LevelManagerSimple::*from,
                                    Ref<VirtualCamera> LevelManagerSimple::*to) {
  if (!_levelManager) return;
  SwitchView((*_levelManager).*from, (*_levelManager).*to, ViewBlend::Level);
}

// A shelf view takes the place of the shelf game's base view until ReturnGameCam.
void GameManager::OpenShelfView(Ref<VirtualCamera> LevelManagerSimple::*view) {
  if (!_levelManager) return;
  // Remembered so that ReturnGameCam knows which view to hide. Only the base view is hidden below,
  // so a shelf view stays shown until that call.
  _levelManager->changeCam = (*_levelManager).*view;
  SwitchView(_fridgeScript ? _fridgeScript->activeVurtualCam : Ref<VirtualCamera>(),
             _levelManager->changeCam, ViewBlend::Level);
  if (_fridgeScript) _fridgeScript->WindowNonActive();
}

// Hides gameCam only; another view that is showing at the time is left as it is.
void GameManager::OpenSuccessCam() {
  SwitchLevelCamera(&LevelManagerSimple::gameCam, &LevelManagerSimple::onSuccessCam);
}
void GameManager::OpenFailCam() {
  SwitchLevelCamera(&LevelManagerSimple::gameCam, &LevelManagerSimple::onFailCam);
}
void GameManager::Open2XCam() {
  SwitchLevelCamera(&LevelManagerSimple::gameCam, &LevelManagerSimple::gameCam2X);
}
void GameManager::OpenGameCam() {
  SwitchLevelCamera(&LevelManagerSimple::gameCam2X, &LevelManagerSimple::gameCam);
}
// The shelf views reuse camera fields of the ordinary views: gameCam2X here, gameCam and
// onSuccessCam further down. Reassigning such a field in a level changes both uses.
void GameManager::OpenHorizontalCam() {
  OpenShelfView(&LevelManagerSimple::gameCam2X);
}
void GameManager::OpenHorizontalHalfCam() {
  OpenShelfView(&LevelManagerSimple::cabinetLongHalfDoor);
}
void GameManager::OpenJeanCam() {
  OpenShelfView(&LevelManagerSimple::jeanCam);
}
void GameManager::OpenShelfsGroundCam() {
  OpenShelfView(&LevelManagerSimple::shelfsGroundCam);
}
void GameManager::OpenVerticaltalCam() {
  OpenShelfView(&LevelManagerSimple::gameCam);
}
void GameManager::OpenShelfsGroundRightCam() {
  OpenShelfView(&LevelManagerSimple::shelfsGroundRightCam);
}
void GameManager::OpenShelfCam() {
  OpenShelfView(&LevelManagerSimple::onSuccessCam);
}
void GameManager::OpenShelf2Cam() {
  OpenShelfView(&LevelManagerSimple::shelfCam);
}
void GameManager::OpenShelf3Cam() {
  OpenShelfView(&LevelManagerSimple::shelf3);
}
void GameManager::OpenShelf4Cam() {
  OpenShelfView(&LevelManagerSimple::shelf4);
}

// The reverse of OpenShelfView. changeCam is kept, so a second call just repeats the same switch.
// Without a fridge script the shelf view is hidden and nothing replaces it.
void GameManager::ReturnGameCam() {
  if (!_levelManager) return;
  SwitchView(_levelManager->changeCam,
             _fridgeScript ? _fridgeScript->activeVurtualCam : Ref<VirtualCamera>(),
             ViewBlend::Level);
}

// Only hands the camera its new goal; a level without this camera ignores the request.
void GameManager::SetSmoothFollowGoal(float movementTime, float rotationSpeed,
                                      const Ref<SceneObject>& target) {
  CameraSmoothFollowZarq* camera = cameraSmoothFollowZarq.get();
  if (!camera) return;
  camera->movementTime = movementTime;
  camera->rotationSpeed = rotationSpeed;
  camera->target = target;
}

void GameManager::OpenFinalCamera() {
  if (_levelManager) SetSmoothFollowGoal(1.0f, 0.8f, _levelManager->finalCameraPositionHolder);
}
void GameManager::OpenFinalCameraOpponentWin() {
  if (_levelManager) SetSmoothFollowGoal(1.0f, 0.8f, _levelManager->finalCameraPositionHolder);
}
// Same target as the other final views, but with a movement time of 1.2 instead of 1.0 and a
// rotation speed of 1.3 instead of 0.8.
void GameManager::OpenHairCutCameraOpponentWin() {
  if (_levelManager) SetSmoothFollowGoal(1.2f, 1.3f, _levelManager->finalCameraPositionHolder);
}

Routine GameManager::TurnToNormalCameraIE() {
  co_await Wait(0.8f);
  // Checked after the wait, so the goal comes from the level manager as it is then, not as it was
  // at the start.
  if (_levelManager) SetSmoothFollowGoal(0.55f, 0.55f, _levelManager->normalCameraPositionKeeper);
}

// Requests are accepted and ignored, so the field of view stays as it is.
void GameManager::ChangeCameraFOV(int, int, float) {}

Routine GameManager::OpenLevelAim() {
  co_await Wait(2.0f);
}

void GameManager::StageEndZoomCameraOut() {
  StartRoutine(StageEndZoomCameraOutIE());
}

// The view switches before the wait, so the confetti bursts 1.5 seconds into the success view. Its
// point is fixed in the scene, and the pool lifts it by 0.2, to (0, 0.2, -20).
Routine GameManager::StageEndZoomCameraOutIE() {
  OpenSuccessCam();
  co_await Wait(1.5f);
  PlayFinishConfettiFX(Vec3(0.0f, 0.0f, -20.0f));
}

}  // namespace zarq
