#pragma once
// The multiplier run: a formation of saucers that flies forward on its own, one unit a physics
// step, while the stick steers it inside a box 9 units to each side and 5 up and down. Each
// saucer that touches a target shows the next multiplier label and drops out; the camera
// holder follows the last one left, and the level completes when none is left. It works only
// while `run` is set: content sets it on the section, which a stage event shows.
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class RigidBody;
class SmoothUFOFollower;

// The stick's first real push starts the level's input and hides the movement hints.
void StartStickInput(GameManager& gameManager);

class X1X2GameController : public Component {
 public:
  Ref<SceneObject> _myTransform;
  Ref<GameManager> _gameManager;
  Ref<SceneObject> _mainCameraTransform;
  Ref<SceneObject> _bloodPartickle;
  Ref<SceneObject> _stillCamHolder;
  Ref<SceneObject> _UFOSHolder;
  std::vector<Ref<SceneObject>> UFOS;
  std::vector<Ref<RigidBody>> UFOSRB;
  Vec3 moveDirection{0.0f, 0.0f, 1.0f};
  bool stopCharacter = false;
  float _magnitude = 0.0f;
  float _h = 0.0f;
  float _v = 0.0f;
  Vec3 _direction{0.0f};
  bool run = false;
  Ref<SmoothUFOFollower> _smoothUfoFollower;
  int order = 1;
  float timer = 0.0f;
  bool ordered = false;
  float rotationDamping = 6.0f;
  // Kept for the level data; nothing reads them.
  float _dampT = 2.0f;
  float AmbientSpeed = 100.0f;
  float RotationSpeed = 200.0f;
  bool isGoing = false;

  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  // Taken with the level, so that the stage's start, mid-run, allocates nothing: room for the
  // saucers' lists, and the blood it shows when a saucer drops out, spawned hidden.
  void PrepareForStage();

  // A saucer dropped out: the follower takes the last one left, or the level completes.
  void ChangeFollowedUFO();
  void MoveUFOS() {}
  // Takes a saucer out of the formation; it is no longer steered.
  void Remove(const SceneObject& saucer);

  static void Describe(TypeBuilder<X1X2GameController>& type);

 private:
  void SpawnBlood();
  static constexpr float kFirstSaucerZ = 80.0f;
  static constexpr float kSaucerSpacing = 12.0f;
  static constexpr float kSideLimit = 9.0f;
  static constexpr float kHeightLimit = 5.0f;
  static constexpr float kInputThreshold = 0.1f;
  static constexpr float kLevelOutAfter = 0.6f;
  static constexpr float kBankPerUnit = 5.0f;
  static constexpr float kBankLimit = 25.0f;

  void LineUp();
  void ReadSteering();
  void NoticeFirstInput();
  void Bank();
  void Advance(SceneObject& saucer, RigidBody& body) const;
};

}  // namespace zarq
