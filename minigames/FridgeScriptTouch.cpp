// FridgeScript: the finger. A press selects a loose item and opens its compartment; every frame
// the finger is down opens what it touches and places or removes items; a release ends the
// placement a moment later. Doors, drawers and shelves move by tweens whose ends write the
// shared open flag.
#include <array>
#include <string_view>

#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "engine/physics/Picking.h"
#include "level/GameManager.h"
#include "minigames/BoxScr.h"
#include "minigames/FridgeScript.h"
#include "minigames/L2Controller.h"
#include "minigames/WardrobeTags.h"
#include "ui/UIManager.h"

namespace zarq {

namespace {

constexpr Vec3 kSwungOpen{0.0f, -195.0f, 0.0f};
constexpr Vec3 kLeftDoorOpen{0.0f, 20.0f, 0.0f};
constexpr Vec3 kGroundDrawerStraight{0.0f, 175.0f, 0.0f};
// Z target for MoveLocal in ToggleDrawer, while the two ground drawer values below go to Move in
// ToggleGroundDrawer, so the sets are not interchangeable.
constexpr float kDrawerOut = -1.35f;
constexpr float kGroundDrawerOut = -3.8f;
constexpr float kGroundDrawerIn = 5.0f;
constexpr float kTilt = 25.0f;
// InsScaleCollect multiplies by this and later divides by it, so it must not be zero.
constexpr float kPulse = 1.2f;

// One row of the table below: `id` becomes clothesPrebasID, which CreateItem uses as the index
// into clothesPrefab, so the ids must follow that list's order.
struct ItemKind {
  std::string_view tag;
  int id;
  Clothes clothes;
};

// The loose items by tag: the kind each selects. The pillow only changes the kind.
constexpr std::array<ItemKind, 13> kItemKinds{{
    {wardrobe::Pillow, 0, Clothes::Shoes},
    {wardrobe::Dress, 1, Clothes::Dress},
    {wardrobe::TshirtYellow, 2, Clothes::Tshirt},
    {wardrobe::ShoesPurple, 3, Clothes::Shoes},
    {wardrobe::LongDress, 4, Clothes::Dress},
    {wardrobe::MediumDress, 5, Clothes::Dress},
    {wardrobe::Jean, 6, Clothes::Jean},
    {wardrobe::Gift, 7, Clothes::Gift},
    {wardrobe::HandBag, 8, Clothes::HandBag},
    {wardrobe::Belt, 9, Clothes::Belt},
    {wardrobe::TshirtBlue, 10, Clothes::Tshirt},
    {wardrobe::TshirtRed, 11, Clothes::Tshirt},
    {wardrobe::ShoesRed, 12, Clothes::Shoes},
}};

// Null means the tag is not a loose item's, and SelectItem then leaves the selection alone. The
// pointer goes into the constant table, so it stays valid.
const ItemKind* KindOfTag(std::string_view tag) {
  for (const ItemKind& kind : kItemKinds)
    if (kind.tag == tag) return &kind;
  return nullptr;
}

// A null parent or an index past the end gives null, so OpenForKind can pass a missing cabinet
// section straight through and let ToggleDrawer warn.
SceneObject* ChildOf(const SceneObject* object, std::size_t index) {
  if (!object || index >= object->children().size()) return nullptr;
  return object->children()[index];
}

}  // namespace

void FridgeScript::OnFrame() {
  const Input& input = world().service<Input>();
  // Press comes before Held so that an item selected by this press already counts if the pointer
  // is also reported as held in the same frame.
  if (input.pointerPressedThisFrame()) Press();
  if (input.pointerHeld())
    Held();
  else if (input.pointerReleasedThisFrame())
    StartRoutine(DelayMouseUp());
}

void FridgeScript::Press() {
  // The count, the input flag and the hiding of ClickedObject come before the pick, so a press
  // that hits nothing still does all three.
  ++clicked;
  _playerInput = true;
  UIManager* hud = _gameManager ? _gameManager->_gameUIManager.get() : nullptr;
  if (hud && hud->ClickedObject) hud->ClickedObject->SetShown(false);
  if (level() == 1) Tutorial();
  const std::optional<RaycastHit> hit = PickUnderPointer(world());
  if (!hit) return;
  SceneObject& touched = hit->collider->object();
  SelectItem(touched);
  // With destroyActive set, a press leaves a placed item alone; the removal happens in HeldOn.
  if (touched.tag == wardrobe::Placed && !destroyActive) PlaceOnItem(*hit);
  if (touched.tag == wardrobe::Holder) PlaceOnHolder(*hit);
}

void FridgeScript::SelectItem(SceneObject& item) {
  const ItemKind* kind = KindOfTag(item.tag);
  if (!kind) return;
  clothesPrebasID = kind->id;
  // Returning here keeps the previous _clothes, selected and destroyActive, so the Clothes value
  // in the pillow's row is never stored.
  if (kind->tag == wardrobe::Pillow) return;
  // Picking a loose item ends removal, so touches on placed items stack again instead of
  // destroying them.
  destroyActive = false;
  selected = true;
  _clothes = kind->clothes;
  InsScaleCollect(&item);
  // OpenForKind switches on clothesPrebasID, so the kind has to be stored before this call.
  OpenForKind(item);
}

// Opens the furniture that belongs to the kind just selected. Most cases move the camera only with
// zoomIn set; the jean and the two t-shirts move it regardless.
void FridgeScript::OpenForKind(SceneObject& item) {
  L2Controller* levelTwo = _l2Controller.get();
  SceneObject* smallSection = cabinetsmallDoor ? cabinetsmallDoor->parent() : nullptr;
  switch (clothesPrebasID) {
    case 1:
    case 4:
      OpenDoubleDoor(cabinetLongDoorRight.get(), cabinetLongDoorLeft.get(), nullptr, false);
      if (zoomIn) OpenView(&GameManager::OpenHorizontalCam);
      return;
    case 5:
      OpenDoubleDoor(l4cabinetLongDoorRight.get(), l4cabinetLongDoorLeft.get(), nullptr, false);
      if (zoomIn) OpenView(&GameManager::OpenHorizontalCam);
      return;
    case 7:
      OpenDoubleDoor(cabinetLongHalfDoorRight.get(), cabinetLongHalfDoorLeft.get(), nullptr, true);
      if (zoomIn) OpenView(&GameManager::OpenHorizontalHalfCam);
      return;
    case 6:
      OpenDoubleDoor(cabinetJeanDoorRight.get(), cabinetJeanDoorLeft.get(), nullptr, false);
      if (levelTwo) levelTwo->JeanMove();
      OpenView(&GameManager::OpenJeanCam);
      return;
    case 10:
      if (levelTwo) levelTwo->tshirtParent = Ref<SceneObject>(item.parent());
      OpenView(&GameManager::OpenVerticaltalCam);
      SwingOpen(cabinetsmallDoor.get());
      // Both t-shirt drawers hang under the small door's parent: child 2 for kind 10, child 0 for
      // kind 2. Reordering those children would open the wrong drawer.
      ToggleDrawer(ChildOf(smallSection, 2));
      return;
    case 2:
      if (levelTwo) levelTwo->tshirtParent = Ref<SceneObject>(item.parent());
      SwingOpen(cabinetsmallDoor.get());
      ToggleDrawer(ChildOf(smallSection, 0));
      OpenView(&GameManager::OpenVerticaltalCam);
      if (levelTwo) levelTwo->YellowTshirt();
      return;
    case 12:
      SwingOpen(shelf1Door.get());
      MarkOpenAtOnce(shelf1Door.get());
      if (zoomIn) OpenView(&GameManager::OpenShelf2Cam);
      return;
    case 3:
      SwingOpen(shelfDoor.get());
      MarkOpenAtOnce(shelfDoor.get());
      if (zoomIn) OpenView(&GameManager::OpenShelfCam);
      return;
    case 9:
      // Nothing moves for a belt: only the shared boxScr is pointed at the left shelf's flag.
      if (BoxScr* flag = boxSehlfLeft ? boxSehlfLeft->GetComponent<BoxScr>() : nullptr)
        boxScr = Ref<BoxScr>(flag);
      else
        Warn("boxSehlfLeft has no BoxScr");
      return;
    default:  // the red t-shirt and the handbag open nothing
      return;
  }
}

void FridgeScript::Held() {
  wrongClohes = false;
  const std::optional<RaycastHit> hit = PickUnderPointer(world());
  // Until SelectItem has set `selected`, holding the finger on doors, drawers or holders does
  // nothing.
  if (!hit || !selected) return;
  HeldOn(*hit);
}

// `hit` is this frame's own: the motions started here end on the object touched now.
void FridgeScript::HeldOn(const RaycastHit& hit) {
  // Runs for every held frame that hits something, so a finger resting on a door asks for the same
  // motion again and again.
  SceneObject& touched = hit.collider->object();
  const std::string& tag = touched.tag;
  if (tag == wardrobe::LongDoor) {
    OpenDoubleDoor(cabinetLongDoorRight.get(), cabinetLongDoorLeft.get(), &touched, false);
    if (zoomIn) OpenView(&GameManager::OpenHorizontalCam);
  }
  if (tag == wardrobe::HalfDoor) {
    OpenDoubleDoor(cabinetLongHalfDoorRight.get(), cabinetLongHalfDoorLeft.get(), &touched, true);
    if (zoomIn) OpenView(&GameManager::OpenHorizontalHalfCam);
  }
  if (tag == wardrobe::JeanDoor) {
    // Touching this door also switches the kind to be placed to 6, but _clothes keeps the value of
    // the last selected item.
    clothesPrebasID = 6;
    OpenDoubleDoor(cabinetJeanDoorRight.get(), cabinetJeanDoorLeft.get(), &touched, false);
    if (zoomIn) OpenView(&GameManager::OpenJeanCam);
  }
  if (tag == wardrobe::SmallDoor) {
    SwingOpen(&touched);
    if (zoomIn) OpenView(&GameManager::OpenVerticaltalCam);
  }
  if (tag == wardrobe::GroundDoor) {
    SwingOpen(&touched);
    if (zoomIn) OpenView(&GameManager::OpenShelfsGroundCam);
  }
  if (tag == wardrobe::GroundDoorRight) {
    SwingOpen(&touched);
    if (zoomIn) OpenView(&GameManager::OpenShelfsGroundRightCam);
  }
  // Drawers and shelves wait while a placement is in progress.
  if (!addNewMilk) {
    // PlaceOnHolder and PlaceOnItem raise addNewMilk; SpawnStep and DelayMouseUp lower it.
    if (tag == wardrobe::Box) ToggleDrawer(&touched);
    if (tag == wardrobe::BoxShelf) ToggleGroundDrawer(&touched, &GameManager::OpenShelfsGroundCam);
    if (tag == wardrobe::BoxShelfRight)
      ToggleGroundDrawer(&touched, &GameManager::OpenShelfsGroundRightCam);
    using ShelfRow = std::pair<std::string_view, void (GameManager::*)()>;
    for (const ShelfRow& row : {ShelfRow{wardrobe::Shelf, &GameManager::OpenShelfCam},
                                ShelfRow{wardrobe::Shelf2, &GameManager::OpenShelf2Cam},
                                ShelfRow{wardrobe::Shelf3, &GameManager::OpenShelf3Cam},
                                ShelfRow{wardrobe::Shelf4, &GameManager::OpenShelf4Cam}}) {
      if (tag != row.first) continue;
      SwingOpen(&touched);
      MarkOpenAtOnce(&touched);
      if (zoomIn) OpenView(row.second);
    }
  }
  if (tag == wardrobe::Placed && destroyActive) {
    // `touched` and `tag` both refer to the object destroyed here, so nothing after this call may
    // read them; hence the return.
    Remove(touched);
    return;
  }
  // Each held frame drops a new marker here or on a holder. The pace of the copies comes from the
  // wait in AddNewMilk, which uses the latest marker.
  if (tag == wardrobe::Placed && !destroyActive) PlaceOnItem(hit);
  if (tag == wardrobe::Holder) PlaceOnHolder(hit);
}

Routine FridgeScript::DelayMouseUp() {
  // For this tenth of a second holderMilk still stands, so AddNewMilk can place a last copy.
  // Clearing it then stops the spawning until another touch sets a target.
  co_await Wait(0.1f);
  addNewMilk = false;
  holderMilk = Ref<SceneObject>();
}

// --- Motions --------------------------------------------------------------------------------

void FridgeScript::OpenView(void (GameManager::*openView)()) {
  if (_gameManager) ((*_gameManager).*openView)();
}

void FridgeScript::SwingOpen(SceneObject* door) {
  if (door) world().service<Tweens>().RotateLocal(*door, kSwungOpen, 1.0f).SetEase(Ease::OutQuad);
}

// Sets the flag without waiting for a motion to end and makes it the shared one. A door without a
// BoxScr leaves boxScr as it was.
void FridgeScript::MarkOpenAtOnce(SceneObject* door) {
  if (!door) return;
  if (BoxScr* flag = door->GetComponent<BoxScr>()) {
    boxScr = Ref<BoxScr>(flag);
    boxScr->IsOpen = true;
  } else {
    Warn(door->name + " has no BoxScr to mark open");
  }
}

// The right door swings first, then the left; the flag marked open is the touched door's (the
// right one's when an item opened them), and for the half-height doors the left one's too.
void FridgeScript::OpenDoubleDoor(SceneObject* right, SceneObject* left, SceneObject* touched,
                                  bool markLeftToo) {
  // Both doors are required: with one missing, neither moves and no flag changes.
  if (!right || !left) {
    Warn("a double door to open is missing");
    return;
  }
  // The completion step runs a second later, when either door may be gone, so it holds Refs and
  // tests them instead of using bare pointers.
  Ref<SceneObject> leftDoor(left);
  Ref<SceneObject> marked(touched ? touched : right);
  world()
      .service<Tweens>()
      .RotateLocal(*right, kSwungOpen, 1.0f)
      .SetEase(Ease::OutQuad)
      .OnComplete(*this, [=, this] {
        // The left door starts only now, so the pair takes two seconds, and the flags below are
        // set after the first, while the left door is still about to swing.
        if (leftDoor)
          world()
              .service<Tweens>()
              .RotateLocal(*leftDoor, kLeftDoorOpen, 1.0f)
              .SetEase(Ease::OutQuad);
        MarkOpenAtOnce(marked.get());
        // Coming last, this leaves boxScr on the left door's flag when that door has one.
        if (markLeftToo) MarkOpenAtOnce(leftDoor.get());
      });
}

// Open: slides out, then tilts to show what it holds. Closed: straightens, then slides home.
void FridgeScript::ToggleDrawer(SceneObject* drawer) {
  if (!drawer) {
    Warn("a drawer to move is missing");
    return;
  }
  BoxScr* flag = drawer->GetComponent<BoxScr>();
  if (!flag) {
    Warn(drawer->name + " has no BoxScr, so it cannot tell open from closed");
    return;
  }
  boxScr = Ref<BoxScr>(flag);
  // Opening sets the flag only after the slide and the tilt, 1.0 + 0.5 seconds. A call before that
  // still reads closed and takes the opening branch again.
  if (flag->IsOpen) {
    CloseDrawer(drawer, nullptr);
    return;
  }
  // A step runs only while its tween's object is there: the drawer's bare pointer is enough.
  world()
      .service<Tweens>()
      .MoveLocal(*drawer, Axis::Z, kDrawerOut, 1.0f)
      .OnComplete(*this, [this, drawer] {
        // Read after the slide, so that the tilt keeps the drawer's facing: a yaw of 90 gives a
        // target of (0, 90, 25).
        const float yaw = drawer->transform().localEulerAngles().y;
        world()
            .service<Tweens>()
            .RotateLocal(*drawer, Vec3(0.0f, yaw, kTilt), 0.5f)
            .OnComplete(*this, [this] { SetSharedOpen(true); });
      });
}

// `drawer` must not be null: unlike ToggleDrawer this does not test it, and HeldOn passes the
// object just touched.
void FridgeScript::ToggleGroundDrawer(SceneObject* drawer, void (GameManager::*openView)()) {
  BoxScr* flag = drawer->GetComponent<BoxScr>();
  if (!flag) {
    Warn(drawer->name + " has no BoxScr, so it cannot tell open from closed");
    return;
  }
  boxScr = Ref<BoxScr>(flag);
  Ref<SceneObject> target(drawer);
  Tweens& tweens = world().service<Tweens>();
  if (flag->IsOpen) {
    // Closing takes 0.2 seconds to straighten and 1.0 to slide, and the flag turns false only
    // after both.
    tweens.RotateLocal(*drawer, kGroundDrawerStraight, 0.2f).OnComplete(*this, [=, this] {
      if (!target) return;
      world()
          .service<Tweens>()
          .Move(*target, Axis::Z, kGroundDrawerIn, 1.0f)
          .OnComplete(*this, [this] { SetSharedOpen(false); });
    });
    return;
  }
  tweens.Move(*drawer, Axis::Z, kGroundDrawerOut, 1.0f).OnComplete(*this, [=, this] {
    if (!target) return;
    // The camera moves once the drawer is out, not at the touch as for the doors.
    if (zoomIn) OpenView(openView);
    const float yaw = target->transform().localEulerAngles().y;
    world()
        .service<Tweens>()
        .RotateLocal(*target, Vec3(0.0f, yaw, kTilt), 0.5f)
        .OnComplete(*this, [this] { SetSharedOpen(true); });
  });
}

// Grows the object by a fifth and shrinks it back, 0.1 seconds each way: a scale of 2.5 goes to
// 3.0, then 3.0 / 1.2 returns it to 2.5. The way back divides the scale found at that moment, so
// no original value is stored.
void FridgeScript::InsScaleCollect(SceneObject* scaleObject) {
  if (!scaleObject) return;
  Ref<SceneObject> target(scaleObject);
  world()
      .service<Tweens>()
      .ScaleLocal(*scaleObject, scaleObject->transform().localScale * kPulse, 0.1f)
      .OnComplete(*this, [this, target] {
        if (target)
          world().service<Tweens>().ScaleLocal(*target, target->transform().localScale / kPulse,
                                               0.1f);
      });
}

void FridgeScript::ScaleCollect(SceneObject* scaleObject) {
  if (!scaleObject) return;
  Ref<SceneObject> target(scaleObject);
  world()
      .service<Tweens>()
      .ScaleLocal(*scaleObject, Vec3(11.5f), 0.2f)
      .OnComplete(*this, [this, target] {
        if (target) world().service<Tweens>().ScaleLocal(*target, Vec3(10.0f), 0.2f);
      });
}

}  // namespace zarq
