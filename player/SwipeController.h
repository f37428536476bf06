#pragma once
// Steers its object sideways by horizontal finger travel and starts the run on the first
// real swipe. On the runner under a carrier that the track moves (way-point mode) it moves
// in the parent's space, sideways only; otherwise it also carries the object forward.
#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class ZarqPlayerController;
struct Touch;

class SwipeController : public Component {
 public:
  bool isMovingWithWayPoint = false;
  Ref<SceneObject> myTransform;
  float _carpan = 98.0f;  // pixels of finger travel per unit sideways
  float touchStillActiveDistance = 20.0f;
  float playerInputTouchDistance = 20.0f;
  float swipeXClamp = 1.45f;
  float _moveForwardSpeed = 1.3f;
  float _moveForwardSpeedDivider = 1.0f;
  float _touchStartPoint = 0.0f;
  float _stillTouchingPoint = 0.0f;
  float _characterTouchStartedPosX = 0.0f;
  float _characterTargetPosX = 0.0f;
  Vec3 xpos{0.0f};
  Ref<GameManager> _gameManager;
  Ref<ZarqPlayerController> _zarqPlayerController;

  void OnStart() override { Init(); }
  void OnEnabled() override { Subscribe(); }
  void OnDisabled() override { Unsubscribe(); }
  void OnFrame() override;

  void Init();
  void Subscribe();
  void Unsubscribe();
  void TouchDown(const Touch& touch);
  void TouchStill(const Touch& touch);
  void TouchUp(const Touch& touch);
  void TouchDownM(float x, float y);
  void TouchStillM(float x, float y);
  void TouchDownProc(float x, float y);
  void TouchStillProc(float x, float y);
  void MoveCharacter();

  static void Describe(TypeBuilder<SwipeController>& type);
};

}  // namespace zarq
