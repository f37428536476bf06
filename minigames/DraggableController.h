#pragma once
// A simpler stocking controller driven by the gesture events: a touch swings a door open, moves
// a drawer in or out, or drops a snapped marker on a holder, where one fixed item is spawned on
// every held frame of the mouse. A horizontal drag past playerInputTouchDistance pixels marks
// the level as started. It shares no state with FridgeScript.
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"

namespace zarq {

class GameManager;
class ZarqPlayerController;
class SnakeFollow;
class BoxScr;
struct Touch;

class DraggableController : public Component {
 public:
  Ref<GameManager> _gameManager;
  Ref<ZarqPlayerController> _zarqPlayerController;  // kept; nothing reads it
  Ref<SceneObject> myTransform;
  float _touchStartPoint = 0.0f;
  float touchStillActiveDistance = 20.0f;
  float playerInputTouchDistance = 20.0f;
  std::string MilkPrefab;  // resource path of the item spawned on a holder
  bool addNewMilk = false;
  Ref<SceneObject> holderMilk;
  Ref<BoxScr> boxScr;
  std::string Empty;  // resource path of the invisible marker
  Ref<SceneObject> newMilk;
  bool wrongClohes = false;
  Vec3 _order{0.0f};
  Ref<SceneObject> clickClohetsInstantiate;
  std::vector<Ref<SceneObject>> lateObject;
  std::vector<Ref<SceneObject>> newaddedObject;
  bool isUp = false;
  bool touching = false;

  // Left from a drag-steering controller; nothing decides by them.
  bool isMovingWithWayPoint = false;
  Ref<SnakeFollow> _snakeFollow;
  Vec3 _moveDirection{0.0f};
  Vec3 xpos{0.0f};
  bool isMoving = false;
  float _carpan = 98.0f;
  float _characterTargetPosX = 0.0f;
  float _characterTouchStartedPosX = 0.0f;
  float _characterTargetPosXText = 0.0f;
  float _characterTouchStartedPosXText = 0.0f;
  float _stillTouchingPoint = 0.0f;
  float _moveForwardSpeed = 1.3f;
  float _moveForwardSpeedDivider = 1.0f;
  float swipeXClamp = 1.45f;
  float swipeXClampText = 1.45f;
  float AddMilkDelay = 0.2f;
  float pokeForce = 0.0f;

  void Init();
  void TouchDownM(Vec2 position);
  void TouchStillM(Vec2 position);
  void TouchUpM(Vec2 position);
  void TouchDown(const Touch& touch);
  void TouchStill(const Touch& touch);
  void TouchUp(const Touch& touch);
  void TouchDownProc(Vec2 pos);
  void TouchStillProc(Vec2 pos);
  void MoveCharacter() {}
  Routine AddNewMilk(Vec2 posVec);
  Routine MeshRendererShow(Ref<SceneObject> item);

  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  static void Describe(TypeBuilder<DraggableController>& type);
};

}  // namespace zarq
