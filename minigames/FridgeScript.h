#pragma once
// The wardrobe game's director. The player taps a loose item to choose what to stock (its
// compartment opens, and on the zoomed levels the view moves to it), then holds a finger inside
// the compartment: a copy of the item appears at the snapped spot every `AddMilkDelay` seconds
// while one loose item of that kind disappears per counted copy, until the level's count
// reaches its goal. Its members are defined in one source per concern: FridgeScript.cpp (set-up,
// goals, touch areas, closing), FridgeScriptTouch.cpp (the finger and the motions),
// FridgeScriptStocking.cpp (placing, spawning, removing).
#include <functional>
#include <string>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "minigames/Clothes.h"

namespace zarq {

class GameManager;
class ObjectManager;
class L1Controller;
class L2Controller;
class L3Controller;
class L4Controller;
class BoxCollider;
class VirtualCamera;
class BoxScr;
struct RaycastHit;

class FridgeScript : public Component {
 public:
  // Levels, views and completion.
  Ref<GameManager> _gameManager;
  Ref<ObjectManager> _objectManager;
  Ref<L1Controller> _l1Controller;
  Ref<L2Controller> _l2Controller;
  Ref<L3Controller> _l3Controller;
  Ref<L4Controller> _l4Controller;
  int dressInt = 0;  // counted placements of the level; the goals compare it
  int clicked = 0;   // presses so far
  bool zoomIn = false;
  std::vector<Ref<BoxCollider>> holder1BoxList;
  std::vector<Ref<BoxCollider>> holder2BoxList;
  std::vector<Ref<BoxCollider>> holder3BoxList;
  std::vector<Ref<BoxCollider>> holder4BoxList;
  std::vector<Ref<BoxCollider>> doorBoxList;
  // The overview view of levels 1, 2 and 3, in that order.
  std::vector<Ref<VirtualCamera>> activeCam;
  // The overview view of this level, which the compartment views replace and give back.
  Ref<VirtualCamera> activeVurtualCam;
  Ref<SceneObject> groundSelf;
  Ref<SceneObject> groundSelfRight;
  Ref<SceneObject> cabinetLongDoorLeft;
  Ref<SceneObject> cabinetLongDoorRight;
  Ref<SceneObject> l4cabinetLongDoorLeft;
  Ref<SceneObject> l4cabinetLongDoorRight;
  Ref<SceneObject> cabinetLongHalfDoorLeft;
  Ref<SceneObject> cabinetLongHalfDoorRight;
  Ref<SceneObject> cabinetJeanDoorRight;
  Ref<SceneObject> cabinetJeanDoorLeft;
  Ref<SceneObject> cabinetShelfDoor;
  Ref<SceneObject> cabinetShelfDoor2;
  Ref<SceneObject> cabinetShelfDoor3;
  Ref<SceneObject> cabinetShelfDoor4;
  // A floor unit's drawers are children 0, 2, 3 and 4 of its door's parent.
  Ref<SceneObject> shelfsGroundDoorLeft;
  Ref<SceneObject> shelfsGroundDoorRight;
  // The small-drawer section's drawers are children 0 and 2 of its door's parent.
  Ref<SceneObject> cabinetsmallDoor;

  // Selecting and opening.
  Clothes _clothes = Clothes::Shoes;
  int clothesPrebasID = 0;  // the kind chosen: the entry of `clothesPrefab` spawned
  bool selected = false;
  // The open flag touched last; every motion's end writes through it.
  Ref<BoxScr> boxScr;
  Ref<SceneObject> shelfDoor;
  Ref<SceneObject> shelf1Door;
  Ref<SceneObject> boxSehlfLeft;

  // Placing and stocking. Templates are resource paths.
  std::vector<std::string> clothesPrefab;
  float AddMilkDelay = 0.2f;
  int jeanCount = 0;
  int handbagCount = 0;
  int beltCount = 0;
  int yellowTshirtCount = 0;
  int redTshirtCount = 0;
  int giftCount = 0;
  int shoesCount = 0;
  bool addNewMilk = false;      // the finger is on a placement target
  Ref<SceneObject> holderMilk;  // the placement target
  std::string Empty;            // the invisible marker
  Ref<SceneObject> newMilk;
  bool wrongClohes = false;  // a placement was rejected this frame
  bool destroyActive = false;
  Vec3 _order{0.0f};  // the marker's local position before snapping
  Ref<SceneObject> clickClohetsInstantiate;
  std::vector<Ref<SceneObject>> jeanObject;
  std::vector<Ref<SceneObject>> lateObject;
  std::vector<Ref<SceneObject>> newaddedObject;

  // Kept for the level designer; nothing reads them.
  int a = 0;
  std::vector<Ref<SceneObject>> leftOrRight;
  float pokeForce = 0.0f;
  Ref<SceneObject> bigdoor;
  Ref<SceneObject> boxShelfRight;
  Ref<SceneObject> deneme;
  bool _playerInput = false;

  void Setup(GameManager* gameManagerLocal);
  void Tutorial();
  void WindowNonActive();
  void LevelWindowNonActive();
  void WindowActive();
  void CompletedCamVoid();
  Routine LevelTwoSucsess();
  Routine LevelThereSucsess();
  Routine SellectMeshRendererFalse(Ref<SceneObject> setIngType);

  void InsScaleCollect(SceneObject* scaleObject);
  void ScaleCollect(SceneObject* scaleObject);

  Routine DelayMouseUp();
  Routine AddNewMilk();
  Routine MeshRendererShow(Ref<SceneObject> item);

  // A marker's local position on the grid of the compartments: y on the floor, z to tenths and
  // x to steps of 0.4, the remainder taken with the coordinate's sign and a half rounding
  // down. The kind's own height and depth are applied by the caller.
  static Vec3 SnapToGrid(Vec3 local);

  void OnFrame() override;
  void OnDestroyed() override;
  static void Describe(TypeBuilder<FridgeScript>& type);

 private:
  // The interface's done and remove buttons, shown for this level and hidden when it goes.
  Ref<SceneObject> shownButtons_;

  int level() const;
  void Warn(const std::string& text) const;

  // Touch handling.
  void Press();
  void Held();
  void SelectItem(SceneObject& item);
  void OpenForKind(SceneObject& item);
  void HeldOn(const RaycastHit& hit);

  // Motions.
  void SwingOpen(SceneObject* door);
  void MarkOpenAtOnce(SceneObject* door);
  void OpenDoubleDoor(SceneObject* right, SceneObject* left, SceneObject* touched,
                      bool markLeftToo);
  void ToggleDrawer(SceneObject* drawer);
  void ToggleGroundDrawer(SceneObject* drawer, void (GameManager::*openView)());
  void OpenView(void (GameManager::*openView)());
  void SetSharedOpen(bool open);
  void CloseDoubleDoor(SceneObject* right, SceneObject* left);
  void CloseShelfDoor(SceneObject* door);
  void CloseSmallDrawers();
  void CloseGroundUnit(SceneObject* door, SceneObject* pullOut);
  void CloseDrawer(SceneObject* drawer, std::function<void()> then);

  // Stocking.
  void PlaceOnHolder(const RaycastHit& hit);
  void PlaceOnItem(const RaycastHit& hit);
  void Remove(SceneObject& item);
  void KeepSpawnsReady();
  SceneObject* SpawnMarker(Vec3 position, SceneObject* parent);
  void SpawnStep();
  SceneObject* CreateItem(int kind, SceneObject& target);
  void CountPlacement(int kind, SceneObject& item);
  void CountDress(int kind, SceneObject& item);
  void MarkCounted(SceneObject& item);
  void HideLater(const std::vector<Ref<SceneObject>>& list, int index, const char* listName);
  void Deactivate(const std::vector<Ref<SceneObject>>& list, int index, const char* listName);
  void ApplyKindPose(int kind, Transform& item);
  std::vector<Ref<BoxCollider>>* LevelHolders();
};

}  // namespace zarq
