// FridgeScript: registration, set-up, the level goals, the compartments' touch areas and the
// closing of the compartment whose view is shown.
#include "minigames/FridgeScript.h"

#include <fmt/core.h>

#include "engine/animation/Tweens.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "minigames/BoxScr.h"
#include "minigames/L1Controller.h"
#include "minigames/L2Controller.h"
#include "minigames/L3Controller.h"
#include "minigames/L4Controller.h"
#include "minigames/ObjectManager.h"
#include "shell/ZarqPrefab.h"
#include "ui/UIManager.h"

namespace zarq {

// Ties each name to its member. The private button reference stays out because Setup fills it from
// the interface, and so do Setup and the coroutines, which are called from code rather than
// offered as operations.
void FridgeScript::Describe(TypeBuilder<FridgeScript>& type) {
  type.Field("_gameManager", &FridgeScript::_gameManager)
      .Field("_objectManager", &FridgeScript::_objectManager)
      .Field("_l1Controller", &FridgeScript::_l1Controller)
      .Field("_l2Controller", &FridgeScript::_l2Controller)
      .Field("_l3Controller", &FridgeScript::_l3Controller)
      .Field("_l4Controller", &FridgeScript::_l4Controller)
      .Field("dressInt", &FridgeScript::dressInt)
      .Field("clicked", &FridgeScript::clicked)
      .Field("zoomIn", &FridgeScript::zoomIn)
      .Field("holder1BoxList", &FridgeScript::holder1BoxList)
      .Field("holder2BoxList", &FridgeScript::holder2BoxList)
      .Field("holder3BoxList", &FridgeScript::holder3BoxList)
      .Field("holder4BoxList", &FridgeScript::holder4BoxList)
      .Field("doorBoxList", &FridgeScript::doorBoxList)
      .Field("activeCam", &FridgeScript::activeCam)
      .Field("activeVurtualCam", &FridgeScript::activeVurtualCam)
      .Field("groundSelf", &FridgeScript::groundSelf)
      .Field("groundSelfRight", &FridgeScript::groundSelfRight)
      .Field("cabinetLongDoorLeft", &FridgeScript::cabinetLongDoorLeft)
      .Field("cabinetLongDoorRight", &FridgeScript::cabinetLongDoorRight)
      .Field("l4cabinetLongDoorLeft", &FridgeScript::l4cabinetLongDoorLeft)
      .Field("l4cabinetLongDoorRight", &FridgeScript::l4cabinetLongDoorRight)
      .Field("cabinetLongHalfDoorLeft", &FridgeScript::cabinetLongHalfDoorLeft)
      .Field("cabinetLongHalfDoorRight", &FridgeScript::cabinetLongHalfDoorRight)
      .Field("cabinetJeanDoorRight", &FridgeScript::cabinetJeanDoorRight)
      .Field("cabinetJeanDoorLeft", &FridgeScript::cabinetJeanDoorLeft)
      .Field("cabinetShelfDoor", &FridgeScript::cabinetShelfDoor)
      .Field("cabinetShelfDoor2", &FridgeScript::cabinetShelfDoor2)
      .Field("cabinetShelfDoor3", &FridgeScript::cabinetShelfDoor3)
      .Field("cabinetShelfDoor4", &FridgeScript::cabinetShelfDoor4)
      .Field("shelfsGroundDoorLeft", &FridgeScript::shelfsGroundDoorLeft)
      .Field("shelfsGroundDoorRight", &FridgeScript::shelfsGroundDoorRight)
      .Field("cabinetsmallDoor", &FridgeScript::cabinetsmallDoor)
      .Field("_clothes", &FridgeScript::_clothes)
      .Field("clothesPrebasID", &FridgeScript::clothesPrebasID)
      .Field("selected", &FridgeScript::selected)
      .Field("boxScr", &FridgeScript::boxScr)
      .Field("shelfDoor", &FridgeScript::shelfDoor)
      .Field("shelf1Door", &FridgeScript::shelf1Door)
      .Field("boxSehlfLeft", &FridgeScript::boxSehlfLeft)
      .Field("clothesPrefab", &FridgeScript::clothesPrefab)
      .Field("AddMilkDelay", &FridgeScript::AddMilkDelay)
      .Field("jeanCount", &FridgeScript::jeanCount)
      .Field("handbagCount", &FridgeScript::handbagCount)
      .Field("beltCount", &FridgeScript::beltCount)
      .Field("yellowTshirtCount", &FridgeScript::yellowTshirtCount)
      .Field("redTshirtCount", &FridgeScript::redTshirtCount)
      .Field("giftCount", &FridgeScript::giftCount)
      .Field("shoesCount", &FridgeScript::shoesCount)
      .Field("addNewMilk", &FridgeScript::addNewMilk)
      .Field("holderMilk", &FridgeScript::holderMilk)
      .Field("Empty", &FridgeScript::Empty)
      .Field("newMilk", &FridgeScript::newMilk)
      .Field("wrongClohes", &FridgeScript::wrongClohes)
      .Field("destroyActive", &FridgeScript::destroyActive)
      .Field("_order", &FridgeScript::_order)
      .Field("clickClohetsInstantiate", &FridgeScript::clickClohetsInstantiate)
      .Field("jeanObject", &FridgeScript::jeanObject)
      .Field("lateObject", &FridgeScript::lateObject)
      .Field("newaddedObject", &FridgeScript::newaddedObject)
      .Field("a", &FridgeScript::a)
      .Field("leftOrRight", &FridgeScript::leftOrRight)
      .Field("pokeForce", &FridgeScript::pokeForce)
      .Field("bigdoor", &FridgeScript::bigdoor)
      .Field("boxShelfRight", &FridgeScript::boxShelfRight)
      .Field("deneme", &FridgeScript::deneme)
      .Field("_playerInput", &FridgeScript::_playerInput)
      .Operation("Tutorial", &FridgeScript::Tutorial)
      .Operation("WindowNonActive", &FridgeScript::WindowNonActive)
      .Operation("LevelWindowNonActive", &FridgeScript::LevelWindowNonActive)
      .Operation("WindowActive", &FridgeScript::WindowActive)
      .Operation("CompletedCamVoid", &FridgeScript::CompletedCamVoid)
      .Operation("InsScaleCollect", &FridgeScript::InsScaleCollect)
      .Operation("ScaleCollect", &FridgeScript::ScaleCollect);
}
ZARQ_REGISTER(FridgeScript);

// Gives 0 while the manager or its prefab is missing. No level case here matches 0, so Setup then
// picks no view and LevelHolders gives null.
int FridgeScript::level() const {
  return _gameManager && _gameManager->_zarqPrefab ? _gameManager->_zarqPrefab->currentLevelInd : 0;
}

// Scene data that breaks the game's limits skips the step, and says which.
void FridgeScript::Warn(const std::string& text) const {
  world().log().Warning("WARDROBE: " + object().name + ": " + text);
}

// Order matters: the manager is stored first because level() reads through it, and zoomIn is
// settled before it is copied to the interface. The interface may be missing, and then its part is
// skipped.
void FridgeScript::Setup(GameManager* gameManagerLocal) {
  _gameManager = Ref<GameManager>(gameManagerLocal);
  _objectManager = Ref<ObjectManager>(world().FindFirst<ObjectManager>());
  _l1Controller = Ref<L1Controller>(world().FindFirst<L1Controller>());
  _l2Controller = Ref<L2Controller>(world().FindFirst<L2Controller>());
  _l3Controller = Ref<L3Controller>(world().FindFirst<L3Controller>());
  _l4Controller = Ref<L4Controller>(world().FindFirst<L4Controller>());
  UIManager* hud = _gameManager ? _gameManager->_gameUIManager.get() : nullptr;
  const int current = level();
  // Levels count from 1 and entries from 0, so level 3 shows activeCam[2]. Any other level, 4
  // included, skips the block and keeps the zoomIn and activeVurtualCam it already had.
  if (current >= 1 && current <= 3) {
    const auto entry = static_cast<std::size_t>(current - 1);
    if (entry < activeCam.size() && activeCam[entry]) {
      activeVurtualCam = activeCam[entry];
      activeVurtualCam->object().SetShown(true);
    } else {
      Warn(fmt::format("activeCam has no view at entry {} for level {}", entry, current));
    }
    // Level 1 plays without zoom, levels 2 and 3 with it. This is set even when the view above was
    // missing.
    zoomIn = current != 1;
  }
  if (hud) {
    if (current == 1 && hud->ClickedObject) hud->ClickedObject->SetShown(true);
    // The runner's steering hints mean nothing here, and they would cover the loose items.
    if (hud->handPointerMovementDrag) hud->handPointerMovementDrag->SetShown(false);
    if (hud->handPointerMovementswipe) hud->handPointerMovementswipe->SetShown(false);
    // The interface outlives the level: a zoom left on by an earlier level must not carry over.
    hud->myWardropZoomIn = zoomIn;
    // Keeps its own reference, so OnDestroyed can hide the same buttons without going through the
    // manager or the interface.
    shownButtons_ = hud->wardrobeButtons;
    if (shownButtons_) shownButtons_->SetShown(true);
  }
  // Both flags are cleared and the spawns made ready before the stocking routine starts, so it
  // can't begin on a placement target left over in the described fields.
  addNewMilk = false;
  wrongClohes = false;
  KeepSpawnsReady();
  StartRoutine(AddNewMilk());
}

// The interface outlives the level; the next one may be no wardrobe.
void FridgeScript::OnDestroyed() {
  if (shownButtons_) shownButtons_->SetShown(false);
}

// Shows the swipe hint while the press count is exactly 1; before the first press and from the
// second one on, the call does nothing.
void FridgeScript::Tutorial() {
  if (clicked != 1) return;
  UIManager* hud = _gameManager ? _gameManager->_gameUIManager.get() : nullptr;
  if (hud && hud->SwipeObjct) hud->SwipeObjct->SetShown(true);
}

// --- Goals ----------------------------------------------------------------------------------

Routine FridgeScript::LevelTwoSucsess() {
  // The goal is tested for equality, so at 49 or 51 the routine ends at once. It has to be started
  // while the count stands at exactly 50.
  if (dressInt != 50 || level() != 2) co_return;
  if (_gameManager) _gameManager->ReturnGameCam();
  // Picks the compartment from changeCam as it stands after ReturnGameCam. The closing motions run
  // on their own: the wait below is a fixed pause and not tied to their end.
  CompletedCamVoid();
  co_await Wait(0.5f);
  if (_l2Controller) _l2Controller->SuccesLevel();
  if (_gameManager) _gameManager->StageEndNew();
}

Routine FridgeScript::LevelThereSucsess() {
  // Works as the level 2 goal does, with 35 counted placements and the level 3 controller.
  if (dressInt != 35 || level() != 3) co_return;
  if (_gameManager) _gameManager->ReturnGameCam();
  CompletedCamVoid();
  co_await Wait(0.5f);
  if (_l3Controller) _l3Controller->SuccesLevel();
  if (_gameManager) _gameManager->StageEndNew();
}

// A loose item fades from the scene a little after its copy appears in the wardrobe.
Routine FridgeScript::SellectMeshRendererFalse(Ref<SceneObject> setIngType) {
  co_await Wait(0.5f);
  // The item can go during the wait, so the reference is tested after it. Further down just the
  // renderer is switched off; the object itself stays in the scene.
  if (!setIngType) co_return;
  if (Renderer* renderer = setIngType->GetComponent<Renderer>()) renderer->SetEnabled(false);
}

// --- Touch areas ----------------------------------------------------------------------------

namespace {

// Empty entries are skipped, so a gap in a list left by the scene does no harm to the rest.
void SwitchColliders(const std::vector<Ref<BoxCollider>>& colliders, bool on) {
  for (const Ref<BoxCollider>& collider : colliders)
    if (collider) collider->SetEnabled(on);
}

}  // namespace

// Returns the address of the member list, not a copy, so callers switch the level's real
// colliders. Levels outside 1 to 4 give null, which callers must test.
std::vector<Ref<BoxCollider>>* FridgeScript::LevelHolders() {
  switch (level()) {
    case 1:
      return &holder1BoxList;
    case 2:
      return &holder2BoxList;
    case 3:
      return &holder3BoxList;
    case 4:
      return &holder4BoxList;
    default:
      return nullptr;
  }
}

// Door colliders are the same list on every level. WindowActive does not switch them back on; it
// deals with holders alone.
void FridgeScript::WindowNonActive() {
  SwitchColliders(doorBoxList, false);
}

void FridgeScript::LevelWindowNonActive() {
  if (auto* holders = LevelHolders()) SwitchColliders(*holders, false);
}

// Undoes LevelWindowNonActive for the current level. Both look the list up afresh, so they act on
// the same holders as long as the level number has not changed.
void FridgeScript::WindowActive() {
  if (auto* holders = LevelHolders()) SwitchColliders(*holders, true);
}

// --- Closing the compartment of the view shown ----------------------------------------------

namespace {

// Local angles in degrees. -90 and 270 describe the same facing, since -90 + 360 = 270; doors use
// the first form and drawers and pull-out shelves the second.
constexpr Vec3 kDoorClosed{0.0f, -90.0f, 0.0f};
constexpr Vec3 kDrawerStraight{0.0f, 270.0f, 0.0f};

BoxScr* FlagOf(const SceneObject* object) {
  return object ? object->GetComponent<BoxScr>() : nullptr;
}

}  // namespace

// Looks up boxScr at the moment of the call. A motion that calls this at its end therefore writes
// to the flag held then, not to one remembered from its start.
void FridgeScript::SetSharedOpen(bool open) {
  if (boxScr)
    boxScr->IsOpen = open;
  else
    Warn("no open flag to write: the door, drawer or shelf touched last has no BoxScr");
}

// Turns the right door first and the left one after it, so the pair takes two turns of 1.0 each.
// Both must exist before either moves. It writes each door's own flag and leaves the shared one
// alone.
void FridgeScript::CloseDoubleDoor(SceneObject* right, SceneObject* left) {
  if (!right || !left) {
    Warn("a double door to close is missing");
    return;
  }
  // The callback runs after this call has returned, when a door may be gone. It holds references
  // it can test instead of the raw pointers.
  Ref<SceneObject> leftDoor(left);
  Ref<SceneObject> rightDoor(right);
  world().service<Tweens>().RotateLocal(*right, kDoorClosed, 1.0f).OnComplete(*this, [=, this] {
    // Both flags are written as soon as this turn starts, so the left door already reads closed
    // while it is still moving.
    if (leftDoor) world().service<Tweens>().RotateLocal(*leftDoor, kDoorClosed, 1.0f);
    for (const Ref<SceneObject>& door : {rightDoor, leftDoor}) {
      if (BoxScr* flag = FlagOf(door.get()))
        flag->IsOpen = false;
      else
        Warn("a double door has no BoxScr");
    }
  });
}

// A single door needs one turn, and its end writes the shared flag.
void FridgeScript::CloseShelfDoor(SceneObject* door) {
  if (!door) {
    Warn("a shelf door to close is missing");
    return;
  }
  world().service<Tweens>().RotateLocal(*door, kDoorClosed, 1.0f).OnComplete(*this, [this] {
    SetSharedOpen(false);
  });
}

// A drawer straightens, slides home, then its flag (the shared one) reads closed.
void FridgeScript::CloseDrawer(SceneObject* drawer, std::function<void()> then) {
  // With no drawer nothing starts and `then` is not called. The same holds if the drawer goes
  // between the two motions, so a chain built on `then` stops there.
  if (!drawer) return;
  Ref<SceneObject> target(drawer);
  world()
      .service<Tweens>()
      .RotateLocal(*drawer, kDrawerStraight, 0.2f)
      .OnComplete(*this, [=, this] {
        if (!target) return;
        world()
            .service<Tweens>()
            .MoveLocal(*target, Axis::Z, 0.0f, 1.0f)
            .OnComplete(*this, [=, this] {
              // The flag is written before `then` runs, so a follow-up step starts with it already
              // reading closed. Together the motions last 0.2 + 1.0 = 1.2.
              SetSharedOpen(false);
              if (then) then();
            });
      });
}

void FridgeScript::CloseSmallDrawers() {
  // The drawers are found by position under the door's parent. Index 2 is the highest read, hence
  // the test for at least 3 children; reordering them in the scene changes what moves.
  SceneObject* section = cabinetsmallDoor ? cabinetsmallDoor->parent() : nullptr;
  if (!section || section->children().size() < 3) {
    Warn("the small-drawer section needs its door's parent with drawers at children 0 and 2");
    return;
  }
  Ref<SceneObject> door = cabinetsmallDoor;
  CloseDrawer(section->children()[2], nullptr);
  // The door waits for this drawer to slide home. The drawer at child 2 starts at the same time
  // with the same durations, and the door does not wait on it.
  CloseDrawer(section->children()[0], [=, this] {
    if (door) world().service<Tweens>().RotateLocal(*door, kDoorClosed, 1.0f);
  });
}

// Drawers 3, 2 and 0 close one after the other, then the door and the pull-out shelf; drawer 4
// closes beside the first.
void FridgeScript::CloseGroundUnit(SceneObject* door, SceneObject* pullOut) {
  SceneObject* unit = door ? door->parent() : nullptr;
  // Index 4 is the highest child read, hence at least 5 children. The test comes before any
  // motion, so a unit with too few children stays as it is.
  if (!unit || unit->children().size() < 5) {
    Warn("a floor unit needs its door's parent with drawers at children 0, 2, 3 and 4");
    return;
  }
  // The children are looked up once, now, and held as references, because the later drawers move
  // long after this call has returned.
  Ref<SceneObject> first(unit->children()[3]);
  Ref<SceneObject> second(unit->children()[2]);
  Ref<SceneObject> third(unit->children()[0]);
  Ref<SceneObject> doorRef(door);
  Ref<SceneObject> shelf(pullOut);
  // Runs after the third drawer, at about 3 × 1.2 = 3.6. The door then turns until 4.6, while the
  // shelf turns until 4.2 and slides until 5.2.
  auto closeDoorAndShelf = [=, this] {
    // Door and shelf start together. A door that has gone is skipped without stopping the shelf.
    if (doorRef) world().service<Tweens>().RotateLocal(*doorRef, kDoorClosed, 1.0f);
    if (!shelf) {
      Warn("a floor unit's pull-out shelf is missing");
      return;
    }
    world()
        .service<Tweens>()
        .RotateLocal(*shelf, kDrawerStraight, 0.6f)
        .OnComplete(*this, [=, this] {
          if (!shelf) return;
          // The shelf's home is z -0.59, where a drawer's is 0, which is why CloseDrawer can't be
          // used for it.
          world()
              .service<Tweens>()
              .MoveLocal(*shelf, Axis::Z, -0.59f, 1.0f)
              .OnComplete(*this, [this] { SetSharedOpen(false); });
        });
  };
  // Each step starts from the end of the one before and tests its drawer first. If one has gone,
  // the steps after it, door and shelf included, do not run.
  CloseDrawer(first.get(), [=, this] {
    if (!second) return;
    CloseDrawer(second.get(), [=, this] {
      if (!third) return;
      CloseDrawer(third.get(), closeDoorAndShelf);
    });
  });
  // Has no follow-up, so the chain does not depend on it.
  CloseDrawer(unit->children()[4], nullptr);
}

// Finds the compartment by comparing the camera now shown with each view of the level manager.
// Cameras are compared by identity, not by name.
void FridgeScript::CompletedCamVoid() {
  const LevelManagerSimple* levelManager =
      _gameManager ? _gameManager->_levelManager.get() : nullptr;
  const VirtualCamera* current = levelManager ? levelManager->changeCam.get() : nullptr;
  if (!current) {
    Warn("no compartment view is shown, so there is no compartment to close");
  } else {
    // Every matching row closes: two views that are one camera close two compartments.
    const auto is = [current](const Ref<VirtualCamera>& view) { return view.get() == current; };
    // A view left unset is null while the current camera is not, so its row can't match by
    // accident.
    if (is(levelManager->gameCam2X))
      CloseDoubleDoor(cabinetLongDoorRight.get(), cabinetLongDoorLeft.get());
    if (is(levelManager->cabinetLongHalfDoor))
      CloseDoubleDoor(cabinetLongHalfDoorRight.get(), cabinetLongHalfDoorLeft.get());
    if (is(levelManager->jeanCam))
      CloseDoubleDoor(cabinetJeanDoorRight.get(), cabinetJeanDoorLeft.get());
    if (is(levelManager->shelf4)) CloseShelfDoor(cabinetShelfDoor4.get());
    // The view names don't tell which compartment they show: gameCam belongs to the small drawers
    // and onSuccessCam below to the first shelf door. Go by these rows when adding a view.
    if (is(levelManager->gameCam)) CloseSmallDrawers();
    if (is(levelManager->onSuccessCam)) CloseShelfDoor(cabinetShelfDoor.get());
    if (is(levelManager->shelfCam)) CloseShelfDoor(cabinetShelfDoor2.get());
    if (is(levelManager->shelf3)) CloseShelfDoor(cabinetShelfDoor3.get());
    // Each floor unit pairs a door with its own pull-out shelf; the drawers come from the door's
    // parent, so the door passed also decides which drawers close.
    if (is(levelManager->shelfsGroundCam))
      CloseGroundUnit(shelfsGroundDoorLeft.get(), groundSelf.get());
    if (is(levelManager->shelfsGroundRightCam))
      CloseGroundUnit(shelfsGroundDoorRight.get(), groundSelfRight.get());
  }
  // Runs in every case, even after the warning, so the level's holders stop taking touches whether
  // or not a compartment was found.
  LevelWindowNonActive();
}

}  // namespace zarq
