/*
 * Turns key presses, trigger volumes and calls from the scene into animation, camera, trail and
 * level changes. Setup has to run first: it finds the shared objects and sets run, without which
 * OnFrame does nothing. The trail uses two lists, the full set of pieces and the queue of shown
 * ones, with activeBodyPartId as the cursor into the full set. The endings meet in a few private
 * helpers, where gameEnded and touchedWater keep the collapse from starting twice for the same
 * cause. Delayed effects run as routines that look at their references again after waiting.
 */
#include "player/ZarqPlayerController.h"

#include <algorithm>
#include <cmath>

#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/PlayerVoice.h"
#include "audio/SlideNoise.h"
#include "audio/VibrationController.h"
#include "camera/CamControlTrigger.h"
#include "camera/CameraFollow.h"
#include "engine/animation/Animator.h"
#include "engine/animation/FullBodyIK.h"
#include "engine/animation/SplineFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PuppetBehaviour.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Text3D.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "level/Tags.h"
#include "player/ConstantRotation.h"
#include "player/IsActive.h"
#include "shell/ZarqPrefab.h"

namespace zarq {
namespace {
// The layer of the carrying pose, let go at the end of a run.
constexpr int kCarryingLayer = 6;
}  // namespace

void ZarqPlayerController::Describe(TypeBuilder<ZarqPlayerController>& type) {
  // The registered names are plain strings, separate from the member pointers beside them, so
  // renaming a member does not rename what is registered.
  type.Field("_gameManager", &ZarqPlayerController::_gameManager)
      .Field("_myTransform", &ZarqPlayerController::_myTransform)
      .Field("_mainCameraTransform", &ZarqPlayerController::_mainCameraTransform)
      .Field("_ANIMATOR", &ZarqPlayerController::_ANIMATOR)
      .Field("_rigidbody", &ZarqPlayerController::_rigidbody)
      .Field("run", &ZarqPlayerController::run)
      .Field("stopCharacter", &ZarqPlayerController::stopCharacter)
      .Field("gameWillEnd", &ZarqPlayerController::gameWillEnd)
      .Field("gameWillFail", &ZarqPlayerController::gameWillFail)
      .Field("_death", &ZarqPlayerController::_death)
      .Field("_camControllerTrigger", &ZarqPlayerController::_camControllerTrigger)
      .Field("isMoving", &ZarqPlayerController::isMoving)
      .Field("moveSpeed", &ZarqPlayerController::moveSpeed)
      .Field("trackFollower", &ZarqPlayerController::trackFollower)
      .Field("bodyIK", &ZarqPlayerController::bodyIK)
      .Field("dollarRollEngine", &ZarqPlayerController::dollarRollEngine)
      .Field("dollarChildObjects", &ZarqPlayerController::dollarChildObjects)
      .Field("dollarChildObjectsActive", &ZarqPlayerController::dollarChildObjectsActive)
      .Field("activeBodyPartId", &ZarqPlayerController::activeBodyPartId)
      .Field("dollarCountText", &ZarqPlayerController::dollarCountText)
      .Field("playerVelocity", &ZarqPlayerController::playerVelocity)
      .Field("groundedPlayer", &ZarqPlayerController::groundedPlayer)
      .Field("jumpHeight", &ZarqPlayerController::jumpHeight)
      .Field("gravityValue", &ZarqPlayerController::gravityValue)
      .Field("touchedWater", &ZarqPlayerController::touchedWater)
      .Field("unpinned", &ZarqPlayerController::unpinned)
      .Field("gameEnded", &ZarqPlayerController::gameEnded)
      .Field("ragdollPuppet", &ZarqPlayerController::ragdollPuppet)
      .Field("ragdollBehaviour", &ZarqPlayerController::ragdollBehaviour)
      .Field("moveForwardSpeedDivider", &ZarqPlayerController::moveForwardSpeedDivider)
      .Field("x1X2Spear", &ZarqPlayerController::x1X2Spear)
      .Operation("Setup", &ZarqPlayerController::Setup)
      .Operation("GotoRunning", &ZarqPlayerController::GotoRunning)
      .Operation("GotoIdle", &ZarqPlayerController::GotoIdle)
      .Operation("Dance", &ZarqPlayerController::Dance)
      .Operation("Run", &ZarqPlayerController::Run)
      .Operation("Stop", &ZarqPlayerController::Stop)
      .Operation("HandClose", &ZarqPlayerController::HandClose)
      .Operation("HandOpen", &ZarqPlayerController::HandOpen)
      .Operation("SignClose", &ZarqPlayerController::SignClose)
      .Operation("SignOpen", &ZarqPlayerController::SignOpen)
      .Operation("CutSceneEnter", &ZarqPlayerController::CutSceneEnter)
      .Operation("CutSceneExit", &ZarqPlayerController::CutSceneExit)
      .Operation("StartSpeech", &ZarqPlayerController::StartSpeech)
      .Operation("ResetValues", &ZarqPlayerController::ResetValues)
      .Operation("PlayerJump", &ZarqPlayerController::PlayerJump)
      .Operation("ActivateBodyPart", &ZarqPlayerController::ActivateBodyPart)
      .Operation("ActivateOneChild", &ZarqPlayerController::ActivateOneChild)
      .Operation("DeactivateBodyPart", &ZarqPlayerController::DeactivateBodyPart)
      .Operation("DeactivateOneChild", &ZarqPlayerController::DeactivateOneChild)
      .Operation("DetachBodyPart", &ZarqPlayerController::DetachBodyPart)
      .Operation("UpdateQueue", &ZarqPlayerController::UpdateQueue)
      .Operation("FollowDollarEngine", &ZarqPlayerController::FollowDollarEngine)
      .Operation("CheckFinished", &ZarqPlayerController::CheckFinished)
      .Operation("SetSpeed", &ZarqPlayerController::SetSpeed)
      .Operation("ZombieEating", &ZarqPlayerController::ZombieEating)
      .Operation("MoveTowardsTarget", &ZarqPlayerController::MoveTowardsTarget)
      .Operation("ControlJump", &ZarqPlayerController::ControlJump)
      .Operation("CalculateDistance", &ZarqPlayerController::CalculateDistance)
      .Operation("PlayerSmash", &ZarqPlayerController::PlayerSmash)
      .Operation("OnUnpinned", &ZarqPlayerController::OnUnpinned)
      .Operation("WaterTouched", &ZarqPlayerController::WaterTouched)
      .Operation("PlayerFall", &ZarqPlayerController::PlayerFall)
      .Operation("PlayerFallFinal", &ZarqPlayerController::PlayerFallFinal)
      .Operation("PlayerEndedSuccess", &ZarqPlayerController::PlayerEndedSuccess)
      .Operation("PlayerDeath", &ZarqPlayerController::PlayerDeath)
      .Operation("GetWell", &ZarqPlayerController::GetWell)
      .Operation("OpenFailCam", &ZarqPlayerController::OpenFailCam)
      .Operation("OpenX1X2Cam", &ZarqPlayerController::OpenX1X2Cam)
      .Operation("OpenSuccessCam", &ZarqPlayerController::OpenSuccessCam);
}
ZARQ_REGISTER(ZarqPlayerController);

void ZarqPlayerController::Setup() {
  // The body, the IK and the ragdoll references are not looked up here. They have to be filled in
  // elsewhere, and the code that uses them checks for null.
  run = false;
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _mainCameraTransform = Ref<SceneObject>(world().FindWithTag(tags::MainCamera));
  _ANIMATOR = Ref<Animator>(GetComponent<Animator>());
  // Room for the layer weights up to the carrying layer, so that letting it go at the end of
  // a run allocates nothing.
  if (_ANIMATOR) _ANIMATOR->layerWeights.reserve(kCarryingLayer + 1);
  _myTransform = Ref<SceneObject>(object());
  touchedWater = false;
  unpinned = false;
  gameEnded = false;
  if (_gameManager) _gameManager->_inputDeactivated = false;
  _death = false;
  // The trail pieces are the player's own, listed in its content; a new level starts with
  // none of them queued, and room to queue them all without allocating as they are collected.
  dollarChildObjectsActive.clear();
  dollarChildObjectsActive.reserve(dollarChildObjects.size());
  run = true;
}

void ZarqPlayerController::OnFrame() {
  if (!run) return;
  // The character keeps its size however the object carrying it is scaled.
  if (SceneObject* parent = object().parent()) {
    // The inverse cancels the direct parent's scale: a parent at 2 gives 0.5 here, and the product
    // is 1. Scales further up the hierarchy are not taken into account.
    const Vec3 parentScale = parent->transform().localScale;
    transform().localScale = Vec3(1.0f) / parentScale;
  }
  const Input* input = world().FindService<Input>();
  if (!input) return;
  if (input->KeyPressedThisFrame("Space")) PlayerJump();
  // Either key fails the level directly, without the ragdoll, the fail camera or the gameEnded
  // flag that the hazards use.
  if (input->KeyPressedThisFrame("J") || input->KeyPressedThisFrame("Y")) {
    gameWillEnd = true;
    stopCharacter = true;
    OpenLevelFailed();
  }
  if (input->KeyPressedThisFrame("T")) world().log().Info("T");
}

void ZarqPlayerController::GotoRunning() {
  if (!_ANIMATOR) return;
  _ANIMATOR->SetEnabled(true);
  _ANIMATOR->SetTrigger("Run");
}

void ZarqPlayerController::GotoIdle() {
  if (!_ANIMATOR) return;
  _ANIMATOR->SetEnabled(true);
  _ANIMATOR->SetTrigger("Idle");
}

void ZarqPlayerController::Dance() {
  if (!_ANIMATOR) return;
  _ANIMATOR->SetEnabled(true);
  // The IK lets go of the body so that it does not pull against the dance. Nothing in this class
  // raises the weight again.
  if (bodyIK) bodyIK->positionWeight = 0.0f;
  _ANIMATOR->SetTrigger("RunInPlace");
}

void ZarqPlayerController::Run(float speed) {
  isMoving = true;
  // The stored speed is three times the argument, so Run(2) gives 6. Stop sets it back to zero but
  // sends the animator nothing.
  moveSpeed = speed * 3.0f;
  if (_ANIMATOR) _ANIMATOR->SetTrigger("Run");
}

void ZarqPlayerController::Stop() {
  isMoving = false;
  moveSpeed = 0.0f;
}

void ZarqPlayerController::HandClose() {
  if (_ANIMATOR) _ANIMATOR->SetTrigger("HandClose");
}

void ZarqPlayerController::HandOpen() {
  if (_ANIMATOR) _ANIMATOR->SetTrigger("HandOpen");
}

void ZarqPlayerController::SignClose(int signTypeId) {
  if (!_ANIMATOR) return;
  // The sign's number is set before the trigger, so that the animation the trigger starts already
  // finds the right one.
  _ANIMATOR->SetFloat("HandSignTypeId", static_cast<float>(signTypeId));
  _ANIMATOR->SetTrigger("SignClose");
}

void ZarqPlayerController::SignOpen() {
  if (_ANIMATOR) _ANIMATOR->SetTrigger("SignOpen");
}

// Hands the runner over to a cut scene: the body becomes kinematic, so forces no longer move it,
// and root motion is off. Clearing run also silences the keys and the scale correction in OnFrame
// until CutSceneExit.
void ZarqPlayerController::CutSceneEnter() {
  if (_ANIMATOR) {
    _ANIMATOR->SetFloat("X", 0.0f);
    _ANIMATOR->SetFloat("Y", 0.0f);
    _ANIMATOR->applyRootMotion = false;
  }
  if (_rigidbody) {
    _rigidbody->isKinematic = true;
    _rigidbody->constraints = Freeze::Rotation;
  }
  run = false;
}

void ZarqPlayerController::CutSceneExit() {
  if (_ANIMATOR) _ANIMATOR->applyRootMotion = true;
  if (_rigidbody) {
    _rigidbody->isKinematic = false;
    // These are fixed values, not the ones from before the cut scene. Height is frozen again here,
    // while CutSceneEnter had frozen rotation only.
    _rigidbody->constraints = Freeze::Rotation | Freeze::PositionY;
  }
  run = true;
}

void ZarqPlayerController::StartSpeech() {
  if (_gameManager && _gameManager->_PlayerVoice)
    _gameManager->_PlayerVoice->Speech(sounds::VoiceStartSpeech);
}

void ZarqPlayerController::ResetValues() {
  if (!_ANIMATOR) return;
  _ANIMATOR->ResetTrigger("Cover");
  _ANIMATOR->ResetTrigger("CancelCvr");
  _ANIMATOR->ResetTrigger("Vault");
  _ANIMATOR->SetBool("Crouch", false);
}

// Adds the launch speed to whatever upward velocity is already stored. With the defaults it is the
// root of 6 * -3 * -9.81, about 13.3. Gravity has to be negative while the height is positive, or
// the root has no real value.
void ZarqPlayerController::PlayerJump() {
  // Nothing grounds the runner or applies this velocity yet: a jump is only recorded.
  if (groundedPlayer) playerVelocity.y += std::sqrt(jumpHeight * -3.0f * gravityValue);
}

// Writes the clamped cursor back, so callers go on from a valid value: 50 becomes 49 and -1
// becomes 0. The result is still null when the list is shorter than the cursor or the slot is
// empty.
SceneObject* ZarqPlayerController::PieceAtClampedIndex() {
  activeBodyPartId = std::clamp(activeBodyPartId, 0, kTrailSize - 1);
  const auto index = static_cast<std::size_t>(activeBodyPartId);
  return index < dollarChildObjects.size() ? dollarChildObjects[index].get() : nullptr;
}

// Shows the piece at the cursor, then moves the cursor on. The lookup comes first because it also
// clamps the cursor that ActivateOneChild reads. Once all 50 pieces are out the cursor stands at
// 50, is clamped to 49, and the last piece is merely shown again.
void ZarqPlayerController::ActivateBodyPart(bool follow) {
  if (!PieceAtClampedIndex()) return;
  ActivateOneChild(follow);
  StartRoutine(WaitFOrSplineIE());
  ++activeBodyPartId;
}

// Shows the piece at the cursor without moving the cursor, so calling it twice on its own shows
// the same piece. A negative cursor counts as 0, and one past the end of the list does nothing.
void ZarqPlayerController::ActivateOneChild(bool follow) {
  const auto index = static_cast<std::size_t>(std::max(activeBodyPartId, 0));
  if (index >= dollarChildObjects.size() || !dollarChildObjects[index]) return;
  SceneObject& piece = *dollarChildObjects[index];
  piece.SetShown(true);
  if (IsActive* marker = piece.GetComponent<IsActive>()) marker->isActive = true;
  if (SplineFollower* follower = piece.GetComponent<SplineFollower>()) follower->follow = follow;
  Enqueue(piece);
}

void ZarqPlayerController::DeactivateBodyPart() {
  SceneObject* piece = PieceAtClampedIndex();
  if (!piece) return;
  piece->SetShown(false);
  if (IsActive* marker = piece->GetComponent<IsActive>()) marker->isActive = false;
  Dequeue(*piece);
  // The cursor can drop to -1 here; the next lookup brings it back to 0.
  --activeBodyPartId;
}

// Hides the first shown piece in list order, whatever the cursor says, and leaves the cursor where
// it is. With no piece shown it does nothing.
void ZarqPlayerController::DeactivateOneChild() {
  for (const Ref<SceneObject>& piece : dollarChildObjects)
    if (piece && piece->shown()) {
      piece->SetShown(false);
      Dequeue(*piece);
      return;
    }
}

void ZarqPlayerController::Enqueue(SceneObject& piece) {
  // Showing a piece that is already queued (the last one, again) keeps its place.
  for (const Ref<SceneObject>& queued : dollarChildObjectsActive)
    if (queued.get() == &piece) return;
  dollarChildObjectsActive.emplace_back(piece);
  ShowTrailCount();
}

// Removing a piece keeps the others in order, which UpdateQueue relies on when it spaces each
// piece from the one before. A piece that is not queued leaves the queue as it was.
void ZarqPlayerController::Dequeue(SceneObject& piece) {
  std::erase_if(dollarChildObjectsActive,
                [&piece](const Ref<SceneObject>& queued) { return queued.get() == &piece; });
  ShowTrailCount();
}

// The number over the trail is what the runner carries: the pieces queued behind it.
void ZarqPlayerController::ShowTrailCount() {
  if (!dollarCountText) return;
  // An empty queue blanks the text instead of showing a 0.
  dollarCountText->text =
      dollarChildObjectsActive.empty() ? "" : std::to_string(dollarChildObjectsActive.size());
}

void ZarqPlayerController::DetachBodyPart() {
  // Takes out the second entry, so the first piece is kept and a list of one is left alone. Later
  // entries move down one index; the queue of shown pieces and the object itself are not touched.
  if (dollarChildObjects.size() > 1) dollarChildObjects.erase(dollarChildObjects.begin() + 1);
}

// Lines the shown pieces up behind the first, which stays where it is. With the first at 0.5, the
// next ones go to 0.493 and 0.486. A piece is left in place if it or the one ahead has no
// follower. The argument has no effect.
void ZarqPlayerController::UpdateQueue(bool) {
  // Front to back, so each piece takes the place just written for the one ahead.
  for (std::size_t i = 1; i < dollarChildObjectsActive.size(); ++i) {
    SceneObject* ahead = dollarChildObjectsActive[i - 1].get();
    SceneObject* piece = dollarChildObjectsActive[i].get();
    SplineFollower* aheadFollower = ahead ? ahead->GetComponent<SplineFollower>() : nullptr;
    SplineFollower* follower = piece ? piece->GetComponent<SplineFollower>() : nullptr;
    if (aheadFollower && follower) follower->position = aheadFollower->position - 0.007f;
  }
}

// Eases each piece's motion offset toward the one ahead, starting from the lead follower, so a
// sideways move ripples down the trail. At 0.02 s per frame the fraction is 0.124: if the lead
// jumps to 1, the first piece reaches 0.124 and the second about 0.015. Hidden pieces take part
// too. The clamp stops a long frame from overshooting; from about 0.16 s on, a piece simply lands
// on its leader.
void ZarqPlayerController::FollowDollarEngine() {
  const float fraction = Clamp01(world().time().deltaTime() * 6.2f);
  SceneObject* ahead = dollarRollEngine.get();
  for (const Ref<SceneObject>& piece : dollarChildObjects) {
    SplineFollower* aheadFollower = ahead ? ahead->GetComponent<SplineFollower>() : nullptr;
    SplineFollower* follower = piece ? piece->GetComponent<SplineFollower>() : nullptr;
    if (aheadFollower && follower)
      follower->motionOffset += (aheadFollower->motionOffset - follower->motionOffset) * fraction;
    // Moves on even when this piece is empty or has no follower; the next piece then has nothing
    // to follow and keeps its offset for this call.
    ahead = piece.get();
  }
}

// Fails the level once no piece is left in the queue, after halting every listed piece. The queue
// is also empty right after Setup, so a call before the first piece is shown ends the level too.
void ZarqPlayerController::CheckFinished() {
  if (!dollarChildObjectsActive.empty()) return;
  for (const Ref<SceneObject>& piece : dollarChildObjects) {
    if (!piece) continue;
    if (SplineFollower* follower = piece->GetComponent<SplineFollower>()) follower->follow = false;
    if (ConstantRotation* spin = piece->GetComponentInChildren<ConstantRotation>(true))
      spin->rotationSpeed.x = 0.0f;
  }
  if (dollarCountText) dollarCountText->text.clear();
  OpenLevelFailed();
}

void ZarqPlayerController::ZombieEating(float) {}
void ZarqPlayerController::MoveTowardsTarget() {}
void ZarqPlayerController::ControlJump() {}
void ZarqPlayerController::CalculateDistance() {}

Routine ZarqPlayerController::WaitFOrSplineIE() {
  // The new piece is placed behind its neighbour only after this delay. Several activations in a
  // row each start their own wait, which does no harm because UpdateQueue sets positions instead
  // of adding to them.
  co_await Wait(0.2f);
  UpdateQueue(true);
}

// Places one piece by its rank behind the first: rank 3 with the first at 0.5 gives 0.479. The
// references and the active mark are read after the wait, so a piece marked inactive in the
// meantime is not moved.
Routine ZarqPlayerController::UpdateQueueIE(Ref<SceneObject> child, int i, Ref<SceneObject>,
                                            Ref<SceneObject> activeFirst) {
  co_await Wait(0.3f);
  if (!child || !activeFirst) co_return;
  const IsActive* marker = child->GetComponent<IsActive>();
  SplineFollower* follower = child->GetComponent<SplineFollower>();
  const SplineFollower* first = activeFirst->GetComponent<SplineFollower>();
  if (marker && marker->isActive && follower && first)
    follower->position = first->position - 0.007f * static_cast<float>(i);
}

Routine ZarqPlayerController::UpdateQueue2IE(Ref<SceneObject> child, int i,
                                             Ref<SceneObject> previousChild,
                                             Ref<SceneObject> activeFirst) {
  co_await UpdateQueueIE(std::move(child), i, std::move(previousChild), std::move(activeFirst));
}

Routine ZarqPlayerController::SetSpeedIE(float speed) {
  co_await Wait(0.8f);
  // Checked after the wait, since the lead follower may be gone by then.
  if (!dollarRollEngine) co_return;
  if (SplineFollower* follower = dollarRollEngine->GetComponent<SplineFollower>())
    follower->followSpeed = speed;
}

void ZarqPlayerController::SetSpeed(float speed) {
  StartRoutine(SetSpeedIE(speed));
}

void ZarqPlayerController::OnTriggerEntered(Collider& other) {
  TouchedVolume(other, true);
}
void ZarqPlayerController::OnTriggerStays(Collider& other) {
  TouchedVolume(other, false);
}

// Handles both entering and staying in a volume. Stage starts and checkpoints hide themselves when
// touched, and the visibility test then turns away further reports, so each acts once per showing.
// Only camera zones care whether the runner has just entered.
void ZarqPlayerController::TouchedVolume(Collider& other, bool entered) {
  SceneObject& volume = other.object();
  // The runner's collectors report the same volume in the same step; a stage start or
  // checkpoint hidden by the first report is done.
  if (!volume.shownInHierarchy()) return;
  // A zone still overlapped takes over again only when no zone is current: re-applying every
  // zone the runner stays in would flip the camera between two overlapping zones each step.
  const bool takesOver = entered || !_camControllerTrigger;
  if (volume.tag == tags::CameraZone && _camControllerTrigger.get() != &volume && takesOver) {
    // The zone becomes current even if it has no settings or no camera is found; the view then
    // stays as it was.
    _camControllerTrigger = Ref<SceneObject>(volume);
    const CamControlTrigger* zone = volume.GetComponent<CamControlTrigger>();
    if (CameraFollow* camera = FollowCamera(); zone && camera)
      camera->SetCamControlValues(zone->camSetup);
  }
  if (volume.tag == tags::StageStart) {
    if (_gameManager) _gameManager->NextStage();
    volume.SetShown(false);
  }
  if (volume.tag == tags::Checkpoint) {
    volume.SetShown(false);
    if (_gameManager && _gameManager->_makeNoise)
      _gameManager->_makeNoise->PlaySFX(sounds::Checkpoint);
  }
}

// Only leaving the current zone matters; an older zone that still overlapped is ignored. A zone
// without setDefaultOnExit stays current after the runner has left, and its view lasts until
// another zone is entered.
void ZarqPlayerController::OnTriggerLeft(Collider& other) {
  SceneObject& volume = other.object();
  if (volume.tag != tags::CameraZone || _camControllerTrigger.get() != &volume) return;
  const CamControlTrigger* zone = volume.GetComponent<CamControlTrigger>();
  if (!zone || !zone->camSetup.setDefaultOnExit) return;
  // With no zone current, one the runner is still inside can take over on its next stay report.
  _camControllerTrigger.Reset();
  CameraFollow* follow = FollowCamera();
  if (!follow) return;
  CameraFollow& camera = *follow;
  // A positive damping is written into the camera's default setup itself, so later returns to the
  // default use it as well. Zero or less keeps the existing default.
  if (zone->camSetup.overWriteDefaultCamDamp > 0.0f)
    camera._defaultCamSetup.camDamp = zone->camSetup.overWriteDefaultCamDamp;
  camera.SetCamControlValues(camera._defaultCamSetup);
}

CameraFollow* ZarqPlayerController::FollowCamera() const {
  if (_gameManager && _gameManager->_cameraFollow) return _gameManager->_cameraFollow.get();
  // A level that brings its own rig is found once it is in the scene.
  return world().FindFirst<CameraFollow>();
}

void ZarqPlayerController::OpenLevelFailed() {
  if (_gameManager) _gameManager->LevelFailed(0);
}

// Gives null when any link on the way to the controller is missing, so callers test the result
// before they vibrate.
VibrationController* ZarqPlayerController::vibration() const {
  if (!_gameManager || !_gameManager->_zarqPrefab) return nullptr;
  return _gameManager->_zarqPrefab->vibrationController.get();
}

void ZarqPlayerController::PlaySound(int id) {
  if (_gameManager && _gameManager->_makeNoise) _gameManager->_makeNoise->PlaySFX(id);
}

void ZarqPlayerController::StopVoice() {
  if (_gameManager && _gameManager->_PlayerVoice) _gameManager->_PlayerVoice->StopTalking();
}

void ZarqPlayerController::GoLimp() {
  if (ragdollPuppet) ragdollPuppet->Kill();
  if (ragdollBehaviour) ragdollBehaviour->Unpin();
  StartRoutine(WaterFallIE());
}

Routine ZarqPlayerController::WaterFallIE() {
  // The level fails 1.05 s after the collapse begins, which leaves time to see the fall.
  co_await Wait(0.05f);
  if (VibrationController* haptics = vibration()) haptics->Vibrate(0.75f, 0.2f);
  co_await Wait(1.0f);
  OpenLevelFailed();
  StopVoice();
}

// A second hazard in the same frame finds the ending taken and only repeats the defeat.
void ZarqPlayerController::PlayerSmash() {
  if (VibrationController* haptics = vibration()) haptics->Vibrate(HapticType::Warning);
  if (!gameEnded) {
    // Set before GoLimp unpins the ragdoll, so an OnUnpinned arriving because of that returns at
    // once and does not start a second collapse.
    gameEnded = true;
    unpinned = true;
    OpenFailCam();
    GoLimp();
  }
  // Without a game manager the choice is -1, which matches neither branch, so no defeat animation
  // is set. Choices 0 and 1 share the death pose, and 2 has its own.
  const int opponentChoice = _gameManager ? _gameManager->randomOpponentSelection : -1;
  if (_ANIMATOR && (opponentChoice == 0 || opponentChoice == 1)) {
    _ANIMATOR->SetFloat("DeathInd", 9.0f);
    _ANIMATOR->SetBool("Death", true);
  } else if (_ANIMATOR && opponentChoice == 2) {
    _ANIMATOR->SetFloat("DefeatedInd", 9.0f);
    _ANIMATOR->SetBool("DefeatedHair", true);
  }
  StopVoice();
  if (_gameManager && _gameManager->_slideNoise) _gameManager->_slideNoise->StopAllSounds();
  // Fails the level immediately, without waiting for the delay in WaterFallIE.
  PlayerDeath(true);
}

// Ends the run when the ragdoll comes loose, unless an ending has already been taken. Unlike a
// smash it does not call PlayerDeath, so stopCharacter is not set and the failure comes only from
// WaterFallIE.
void ZarqPlayerController::OnUnpinned() {
  if (gameEnded) return;
  gameEnded = true;
  unpinned = true;
  OpenFailCam();
  GoLimp();
}

// Water has its own once-only flag: it still takes the runner after a smash.
void ZarqPlayerController::WaterTouched() {
  if (touchedWater) return;
  // gameEnded is left alone, so an unpinning or a smash after the water still goes through its own
  // ending, including the fail camera.
  touchedWater = true;
  GoLimp();
}

void ZarqPlayerController::PlayerDeath(bool stopPlayer) {
  CancelAllCalls();
  // A plain fall passes false and leaves the flag as it is, while a smash sets it.
  if (stopPlayer) stopCharacter = true;
  OpenLevelFailed();
  StopVoice();
}

void ZarqPlayerController::PlayerFall(float moveForwardSpeedDividerLocal) {
  StartRoutine(PlayerFallIE(moveForwardSpeedDividerLocal));
}

// The part both falls share. The body has to stop being kinematic, because gravity does not move a
// kinematic one. The callers set FallInd afterwards: 0.5 for a fall that fails the level, 1 for
// the final one.
void ZarqPlayerController::DropUnderGravity() {
  if (_rigidbody) {
    _rigidbody->useGravity = true;
    _rigidbody->isKinematic = false;
  }
  PlaySound(sounds::PlayerFallOrFinish);
  if (!_ANIMATOR) return;
  _ANIMATOR->SetBool("Fall", true);
  _ANIMATOR->SetBool("Dancing", false);
}

// The stored divider slows nothing: the swipe controller divides by its own.
Routine ZarqPlayerController::PlayerFallIE(float moveForwardSpeedDividerLocal) {
  co_await Wait(0.05f);
  if (VibrationController* haptics = vibration()) haptics->Vibrate(0.75f, 0.2f);
  DropUnderGravity();
  if (_ANIMATOR) _ANIMATOR->SetFloat("FallInd", 0.5f);
  co_await Wait(0.1f);
  moveForwardSpeedDivider = moveForwardSpeedDividerLocal;
  PlayerDeath(false);
}

void ZarqPlayerController::PlayerFallFinal() {
  StartRoutine(PlayerFallFinalIE());
}

// Drops the runner like PlayerFallIE but without vibration and without PlayerDeath, so the level
// is not failed. The divider is always 2 here instead of coming from the caller.
Routine ZarqPlayerController::PlayerFallFinalIE() {
  co_await Wait(0.05f);
  DropUnderGravity();
  if (_ANIMATOR) _ANIMATOR->SetFloat("FallInd", 1.0f);
  co_await Wait(0.1f);
  moveForwardSpeedDivider = 2.0f;
}

void ZarqPlayerController::PlayerEndedSuccess() {
  CancelAllCalls();
  stopCharacter = true;
  PlaySound(sounds::PlayerFallOrFinish);
  if (_ANIMATOR) {
    // Fall may still be set from the final fall, so it is cleared before the dance is switched on.
    _ANIMATOR->SetBool("Fall", false);
    _ANIMATOR->SetFloat("DancingInd", static_cast<float>(world().random().Range(0, 2)));
    _ANIMATOR->SetBool("Dancing", true);
  }
  StopVoice();
  if (_ANIMATOR) {
    // The carrying layer is faded out fully as well as the flag cleared, so the carrying pose does
    // not cover the dance.
    _ANIMATOR->SetLayerWeight(kCarryingLayer, 0.0f);
    _ANIMATOR->SetBool("Carrying", false);
  }
  if (VibrationController* haptics = vibration()) haptics->Vibrate(1.0f, 0.5f, 1.0f);
}

void ZarqPlayerController::GetWell() {
  StartRoutine(GetWellIE());
}

Routine ZarqPlayerController::GetWellIE() {
  co_await Wait(3.5f);
  // Only the animation starts again; isMoving, moveSpeed and the flags of the endings are left as
  // they are.
  if (_ANIMATOR) _ANIMATOR->SetTrigger("Run");
}

void ZarqPlayerController::OpenFailCam() {
  world().log().Info("OpenFailCam");
  SwitchCamera(&LevelManagerSimple::gameCam, &LevelManagerSimple::onFailCam);
}

void ZarqPlayerController::OpenX1X2Cam() {
  SwitchCamera(&LevelManagerSimple::gameCam, &LevelManagerSimple::x1x2Cam);
}

void ZarqPlayerController::OpenSuccessCam() {
  // Hides the multiplier camera, not the game camera, so it expects OpenX1X2Cam to have run before
  // it.
  SwitchCamera(&LevelManagerSimple::x1x2Cam, &LevelManagerSimple::onSuccessCam);
}

// Takes pointers to members, so the callers name a camera slot and the actual camera is read from
// the current level at the time of the switch. Without a manager or a level the view does not
// change.
void ZarqPlayerController::SwitchCamera(LevelCamera from, LevelCamera to) {
  if (!_gameManager || !_gameManager->_levelManager) return;
  const LevelManagerSimple& level = *_gameManager->_levelManager;
  _gameManager->SwitchView(level.*from, level.*to, ViewBlend::Level);
}

}  // namespace zarq
