/*
 * Turns presses on the wardrobe into moving doors and drawers and newly placed items. A press
 * casts a ray and acts on the tag of what it hits; on a holder it sets a marker and arms
 * addNewMilk. While the mouse is held, AddNewMilk routines wait a moment, check that the press
 * still stands and put an item where the marker is. Letting go clears the shared state those
 * routines test, which is how waiting ones are called off.
 */
#include "minigames/DraggableController.h"

#include <fmt/core.h>
#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Picking.h"
#include "engine/render/Renderer.h"
#include "level/GameManager.h"
#include "minigames/BoxScr.h"
#include "minigames/ClothesCollider.h"
#include "minigames/FridgeScript.h"
#include "minigames/WardrobeTags.h"
#include "player/SnakeFollow.h"
#include "player/ZarqPlayerController.h"

namespace zarq {

namespace {

// Where this controller leaves a drawer it closes (not where it opened from).
constexpr float kDrawerClosedX = 0.119913f;
constexpr float kDrawerOut = -1.35f;
// The test against this is "more than", so a holder with four children still takes an item and one
// with five does not.
constexpr std::size_t kMostChildrenOfAHolder = 4;

}  // namespace

void DraggableController::Describe(TypeBuilder<DraggableController>& type) {
  type.Field("_gameManager", &DraggableController::_gameManager)
      .Field("_zarqPlayerController", &DraggableController::_zarqPlayerController)
      .Field("myTransform", &DraggableController::myTransform)
      .Field("_touchStartPoint", &DraggableController::_touchStartPoint)
      .Field("touchStillActiveDistance", &DraggableController::touchStillActiveDistance)
      .Field("playerInputTouchDistance", &DraggableController::playerInputTouchDistance)
      .Field("MilkPrefab", &DraggableController::MilkPrefab)
      .Field("addNewMilk", &DraggableController::addNewMilk)
      .Field("holderMilk", &DraggableController::holderMilk)
      .Field("boxScr", &DraggableController::boxScr)
      .Field("Empty", &DraggableController::Empty)
      .Field("newMilk", &DraggableController::newMilk)
      .Field("wrongClohes", &DraggableController::wrongClohes)
      .Field("_order", &DraggableController::_order)
      .Field("clickClohetsInstantiate", &DraggableController::clickClohetsInstantiate)
      .Field("lateObject", &DraggableController::lateObject)
      .Field("newaddedObject", &DraggableController::newaddedObject)
      .Field("isUp", &DraggableController::isUp)
      .Field("touching", &DraggableController::touching)
      .Field("isMovingWithWayPoint", &DraggableController::isMovingWithWayPoint)
      .Field("_snakeFollow", &DraggableController::_snakeFollow)
      .Field("_moveDirection", &DraggableController::_moveDirection)
      .Field("xpos", &DraggableController::xpos)
      .Field("isMoving", &DraggableController::isMoving)
      .Field("_carpan", &DraggableController::_carpan)
      .Field("_characterTargetPosX", &DraggableController::_characterTargetPosX)
      .Field("_characterTouchStartedPosX", &DraggableController::_characterTouchStartedPosX)
      .Field("_characterTargetPosXText", &DraggableController::_characterTargetPosXText)
      .Field("_characterTouchStartedPosXText", &DraggableController::_characterTouchStartedPosXText)
      .Field("_stillTouchingPoint", &DraggableController::_stillTouchingPoint)
      .Field("_moveForwardSpeed", &DraggableController::_moveForwardSpeed)
      .Field("_moveForwardSpeedDivider", &DraggableController::_moveForwardSpeedDivider)
      .Field("swipeXClamp", &DraggableController::swipeXClamp)
      .Field("swipeXClampText", &DraggableController::swipeXClampText)
      .Field("AddMilkDelay", &DraggableController::AddMilkDelay)
      .Field("pokeForce", &DraggableController::pokeForce)
      .Operation("Init", &DraggableController::Init)
      .Operation("MoveCharacter", &DraggableController::MoveCharacter);
}
ZARQ_REGISTER(DraggableController);

void DraggableController::OnStart() {
  Init();
}

void DraggableController::Init() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  _zarqPlayerController = Ref<ZarqPlayerController>(world().FindFirst<ZarqPlayerController>());
  myTransform = Ref<SceneObject>(&object());
  addNewMilk = false;
  wrongClohes = false;
}

// The handlers capture this, so the subscription has to end in OnDisabled. Without an Input
// service the controller gets no gestures.
void DraggableController::OnEnabled() {
  Input* input = world().FindService<Input>();
  if (!input) return;
  GestureHandlers handlers;
  handlers.mouseDown = [this](Vec2 at) { TouchDownM(at); };
  handlers.mouseHeld = [this](Vec2 at) { TouchStillM(at); };
  handlers.mouseUp = [this](Vec2 at) { TouchUpM(at); };
  handlers.touchDown = [this](const Touch& touch) { TouchDown(touch); };
  handlers.touchHeld = [this](const Touch& touch) { TouchStill(touch); };
  handlers.touchUp = [this](const Touch& touch) { TouchUp(touch); };
  input->Subscribe(*this, std::move(handlers));
}

void DraggableController::OnDisabled() {
  if (Input* input = world().FindService<Input>()) input->Unsubscribe(*this);
}

void DraggableController::TouchDownM(Vec2 position) {
  isUp = false;
  TouchDownProc(position);
}

void DraggableController::TouchStillM(Vec2 position) {
  TouchStillProc(position);
  // Each held event starts a routine of its own, which decides after its waits whether the press
  // still counts. A held touch only measures the drag.
  StartRoutine(AddNewMilk(position));
}

void DraggableController::TouchUpM(Vec2) {
  // A waiting AddNewMilk checks addNewMilk after its first wait, and isUp and holderMilk after its
  // second, so a release at either point stops it.
  touching = false;
  addNewMilk = false;
  isUp = true;
  holderMilk = Ref<SceneObject>();
}

void DraggableController::TouchDown(const Touch& touch) {
  // Only the first finger counts; a second one on the screen neither starts nor ends a press.
  if (touch.fingerId == 0) TouchDownProc(touch.position);
}

void DraggableController::TouchStill(const Touch& touch) {
  if (touch.fingerId == 0) TouchStillProc(touch.position);
}

void DraggableController::TouchUp(const Touch& touch) {
  if (touch.fingerId != 0) return;
  touching = false;
  addNewMilk = false;
  holderMilk = Ref<SceneObject>();
}

// The ray goes through where the mouse is now, which on a phone is the first finger.
void DraggableController::TouchDownProc(Vec2 pos) {
  // Kept even when the ray hits nothing, because TouchStillProc measures the drag from here.
  _touchStartPoint = pos.x;
  const std::optional<RaycastHit> hit = PickUnderPointer(world());
  if (!hit) return;
  SceneObject& touched = hit->collider->object();
  Tweens& tweens = world().service<Tweens>();
  if (touched.tag == wardrobe::Door)
    tweens.RotateLocal(touched, Vec3(0.0f, -195.0f, 0.0f), 1.0f).SetEase(Ease::OutQuad);
  if (touched.tag == wardrobe::Box) {
    BoxScr* flag = touched.GetComponent<BoxScr>();
    if (!flag) {
      world().log().Warning("WARDROBE: " + touched.name + " has no BoxScr");
    } else {
      boxScr = Ref<BoxScr>(flag);
      // The completions below run a whole tween later, so they copy this Ref and test it again
      // before touching the drawer.
      Ref<SceneObject> drawer(&touched);
      // Closing takes two steps: 0.2 s to turn level, then 1 s to slide. IsOpen changes only when
      // the second is done, so a touch during the movement still reads the old state.
      if (flag->IsOpen) {
        tweens.RotateLocal(touched, Vec3(0.0f), 0.2f).OnComplete(*this, [=, this] {
          if (!drawer) return;
          world()
              .service<Tweens>()
              .MoveLocal(*drawer, Axis::X, kDrawerClosedX, 1.0f)
              .OnComplete(*this, [this] {
                if (boxScr) boxScr->IsOpen = false;
              });
        });
      } else {
        // Opening runs the other way round, 1 s of sliding and then 0.5 s of tilting, with IsOpen
        // set after 1.5 s in all.
        tweens.MoveLocal(touched, Axis::Z, kDrawerOut, 1.0f).OnComplete(*this, [=, this] {
          if (!drawer) return;
          // Read once the slide is over, so that the tilt of 25 degrees about z keeps the yaw the
          // drawer has then.
          const float yaw = drawer->transform().localEulerAngles().y;
          world()
              .service<Tweens>()
              .RotateLocal(*drawer, Vec3(0.0f, yaw, 25.0f), 0.5f)
              .OnComplete(*this, [this] {
                if (boxScr) boxScr->IsOpen = true;
              });
        });
      }
    }
  }
  if (touched.tag == wardrobe::Holder) {
    // Set before the marker is loaded, so a marker that fails to load does not stop an item from
    // being placed.
    holderMilk = Ref<SceneObject>(&touched);
    addNewMilk = true;
    Resources& resources = world().service<Resources>();
    const SceneObject* marker = Empty.empty() ? nullptr : resources.LoadTemplate(Empty);
    if (!marker) {
      world().log().Warning("WARDROBE: the marker template \"" + Empty + "\" does not load");
      return;
    }
    // The marker becomes a sibling of the holder, not its child, so it does not count towards the
    // holder's limit.
    SceneObject& placed = resources.Spawn(*marker, hit->point, kNoRotation, touched.parent());
    clickClohetsInstantiate = Ref<SceneObject>(&placed);
    // _order keeps the touched point in the parent's space as it was before snapping; the marker
    // itself moves to the grid position.
    _order = placed.transform().localPosition;
    placed.transform().localPosition = FridgeScript::SnapToGrid(_order);
  }
}

void DraggableController::TouchStillProc(Vec2 pos) {
  // Only sideways movement counts. The drag must reach touchStillActiveDistance and also exceed
  // playerInputTouchDistance before it starts the level's input, which happens once.
  const float distance = std::fabs(pos.x - _touchStartPoint);
  if (distance < touchStillActiveDistance) return;
  if (_gameManager && !_gameManager->_playerInput && distance > playerInputTouchDistance) {
    _gameManager->_playerInput = true;
    world().log().Info("Gerldiiidi2222");
  }
}

Routine DraggableController::AddNewMilk(Vec2 posVec) {
  world().log().Info(fmt::format("posVec : ({:.1f}, {:.1f})", posVec.x, posVec.y));
  // Waiting a frame lets a release that follows at once clear addNewMilk or holderMilk before
  // anything is spawned.
  co_await NextFrame();
  if (!addNewMilk || !holderMilk) co_return;
  co_await Wait(0.03f);
  // Checked again because the finger may have gone up during the wait, which empties holderMilk;
  // the code below uses it without another test.
  if (isUp || !holderMilk || holderMilk->children().size() > kMostChildrenOfAHolder) co_return;
  Resources& resources = world().service<Resources>();
  const SceneObject* original = MilkPrefab.empty() ? nullptr : resources.LoadTemplate(MilkPrefab);
  if (!original) {
    world().log().Warning("WARDROBE: the item template MilkPrefab \"" + MilkPrefab +
                          "\" does not load");
    co_return;
  }
  SceneObject& item =
      resources.Spawn(*original, holderMilk->transform().position(), kNoRotation, holderMilk.get());
  newMilk = Ref<SceneObject>(&item);
  // It keeps one previous item and one newest: the one before is late and judges nothing.
  if (!newaddedObject.empty()) {
    // Placing A, B and C in turn: B makes A late and C makes B late, leaving lateObject with B and
    // newaddedObject with C. A is off both lists but keeps its late flag.
    lateObject.clear();
    lateObject.push_back(newaddedObject.front());
    if (ClothesCollider* clothes = newaddedObject.front()
                                       ? newaddedObject.front()->GetComponent<ClothesCollider>()
                                       : nullptr)
      clothes->lateObject = true;
    newaddedObject.clear();
  }
  newaddedObject.push_back(newMilk);
  // The item was spawned at the holder's own position; the marker has the snapped one. With no
  // marker it stays at the holder.
  if (clickClohetsInstantiate)
    item.transform().SetPosition(clickClohetsInstantiate->transform().position());
  // Moves the item from under the holder to the holder's parent, where the marker also sits.
  if (SceneObject* parent = item.parent()) item.SetParent(parent->parent(), true);
  StartRoutine(MeshRendererShow(newMilk));
}

// The Ref is taken by value because a coroutine copies such parameters into its own frame, while a
// reference could dangle by the time the wait ends. The item may be gone by then, hence the test.
Routine DraggableController::MeshRendererShow(Ref<SceneObject> item) {
  co_await Wait(0.15f);
  if (!item) co_return;
  if (Renderer* renderer = item->GetComponent<Renderer>()) renderer->SetEnabled(true);
}

}  // namespace zarq
