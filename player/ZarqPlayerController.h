#pragma once
// The player character: a runner that its spline follower carries along the level's track.
// It is reset for each level, takes the animation commands of the scene, reacts to the
// camera zones, stage starts and checkpoints it runs through, and keeps the queue of trail
// pieces that follow it on the spline. Other subsystems read and write its flags directly.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class Animator;
class CameraFollow;
class FullBodyIK;
class GameManager;
class PuppetBehaviour;
class VibrationController;
class RagdollPuppet;
class RigidBody;
class SplineFollower;
class Text3D;
class LevelManagerSimple;
class VirtualCamera;

class ZarqPlayerController : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<SceneObject> _myTransform;
  Ref<SceneObject> _mainCameraTransform;
  Ref<Animator> _ANIMATOR;
  Ref<RigidBody> _rigidbody;
  bool run = false;
  bool stopCharacter = false;
  bool gameWillEnd = false;
  bool gameWillFail = false;
  bool _death = false;
  Ref<SceneObject> _camControllerTrigger;
  bool isMoving = false;
  float moveSpeed = 0.0f;
  Ref<SplineFollower> trackFollower;
  Ref<FullBodyIK> bodyIK;

  // The trail: a lead follower and up to kTrailSize pieces on the same spline.
  static constexpr int kTrailSize = 50;
  Ref<SceneObject> dollarRollEngine;
  std::vector<Ref<SceneObject>> dollarChildObjects;        // every piece, in queue order
  std::vector<Ref<SceneObject>> dollarChildObjectsActive;  // the shown ones, queued
  int activeBodyPartId = 0;
  Ref<Text3D> dollarCountText;

  // Jumping.
  Vec3 playerVelocity{0.0f};
  bool groundedPlayer = false;
  float jumpHeight = 6.0f;
  float gravityValue = -9.81f;

  // Endings.
  bool touchedWater = false;
  bool unpinned = false;
  bool gameEnded = false;
  Ref<RagdollPuppet> ragdollPuppet;
  Ref<PuppetBehaviour> ragdollBehaviour;
  float moveForwardSpeedDivider = 1.0f;

  // The multiplier run's spear.
  Ref<SceneObject> x1X2Spear;

  void Setup();
  void OnFrame() override;

  void GotoRunning();
  void GotoIdle();
  void Dance();
  void Run(float speed);
  void Stop();
  void HandClose();
  void HandOpen();
  void SignClose(int signTypeId);
  void SignOpen();
  void CutSceneEnter();
  void CutSceneExit();
  void StartSpeech();
  void ResetValues();
  void PlayerJump();

  // The endings. A smash, an unpinning and water make the runner go limp and fail the level;
  // a fall fails it too; the final fall and the finish do not.
  void PlayerSmash();
  void OnUnpinned();
  void WaterTouched();
  void PlayerFall(float moveForwardSpeedDividerLocal);
  void PlayerFallFinal();
  void PlayerEndedSuccess();
  void PlayerDeath(bool stopPlayer);
  // Starts GetWellIE, for the scene's events: the runner runs again a while later.
  void GetWell();

  // The player's own view switches: one level camera is hidden and another shown, blended
  // the level's own way.
  void OpenFailCam();
  void OpenX1X2Cam();
  void OpenSuccessCam();

  void ActivateBodyPart(bool follow);
  void ActivateOneChild(bool follow);
  void DeactivateBodyPart();
  void DeactivateOneChild();
  void DetachBodyPart();
  void UpdateQueue(bool increase);
  void FollowDollarEngine();
  void CheckFinished();

  // Kept for the zombies and the level data; they do nothing.
  void ZombieEating(float angle);
  void MoveTowardsTarget();
  void ControlJump();
  void CalculateDistance();

  Routine WaitFOrSplineIE();
  Routine UpdateQueueIE(Ref<SceneObject> child, int i, Ref<SceneObject> previousChild,
                        Ref<SceneObject> activeFirst);
  Routine UpdateQueue2IE(Ref<SceneObject> child, int i, Ref<SceneObject> previousChild,
                         Ref<SceneObject> activeFirst);
  Routine SetSpeedIE(float speed);
  Routine WaterFallIE();
  Routine PlayerFallIE(float moveForwardSpeedDividerLocal);
  Routine PlayerFallFinalIE();
  Routine GetWellIE();
  // Starts SetSpeedIE, for the scene's events.
  void SetSpeed(float speed);

  void OnTriggerEntered(Collider& other) override;
  void OnTriggerStays(Collider& other) override;
  void OnTriggerLeft(Collider& other) override;

  static void Describe(TypeBuilder<ZarqPlayerController>& type);

 private:
  using LevelCamera = Ref<VirtualCamera> LevelManagerSimple::*;
  void SwitchCamera(LevelCamera from, LevelCamera to);
  void TouchedVolume(Collider& other, bool entered);
  void OpenLevelFailed();
  // The ragdoll goes dead and unpinned, so the runner collapses; the level fails a second on.
  void GoLimp();
  void DropUnderGravity();
  void StopVoice();
  void PlaySound(int id);
  VibrationController* vibration() const;
  CameraFollow* FollowCamera() const;
  // The trail piece at the clamped activeBodyPartId, if the list has one there.
  SceneObject* PieceAtClampedIndex();
  // The queue holds the shown pieces, in the order they were shown.
  void Enqueue(SceneObject& piece);
  void Dequeue(SceneObject& piece);
  void ShowTrailCount();
};

}  // namespace zarq
