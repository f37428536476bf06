// FridgeScript: stocking. A touch on a holder or on a placed item drops a marker on the grid;
// while a target is held, the spawn routine puts a copy of the chosen kind at the latest marker
// every AddMilkDelay seconds and counts it, and one loose item of the kind disappears.
#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "level/GameManager.h"
#include "minigames/ClothesCollider.h"
#include "minigames/FridgeScript.h"
#include "minigames/L1Controller.h"
#include "minigames/L4Controller.h"
#include "minigames/ObjectManager.h"
#include "minigames/StatuCheck.h"
#include "minigames/WardrobeTags.h"
#include "ui/UIManager.h"

namespace zarq {

namespace {

constexpr float kFloorHeight = 0.032f;
constexpr float kDepthStep = 0.1f;
constexpr float kWidthStep = 0.4f;
constexpr std::size_t kMostChildrenOfATarget = 4;
constexpr std::size_t kStackGroup = 4;  // the child of a compartment that new stacks start in
constexpr int kMostCountedBelts = 12;
constexpr int kMostCountedHandbags = 8;
constexpr int kDressesBeforeTheLast = 4;
// Copies built with the level, so that placing allocates nothing: a marker for every frame of
// about seventeen seconds of holding, and eight seconds of one kind's items.
constexpr std::size_t kKeptMarkers = 1024;
constexpr std::size_t kKeptItemsOfAKind = 40;

// A remainder with the sign of the dividend goes back to the step below when it is at most
// half a step, else on to the next: negative coordinates always go toward zero.
float Snap(float value, float step) {
  const float remainder = std::fmod(value, step);
  return remainder <= step * 0.5f ? value - remainder : value + (step - remainder);
}

bool StacksOnItems(int kind) {
  return kind == 2 || kind == 7 || kind == 10 || kind == 11;
}

bool IsTshirt(int kind) {
  return kind == 2 || kind == 10 || kind == 11;
}

void Erase(std::vector<Ref<SceneObject>>& list, const SceneObject& item) {
  std::erase_if(list, [&item](const Ref<SceneObject>& entry) { return entry.get() == &item; });
}

}  // namespace

Vec3 FridgeScript::SnapToGrid(Vec3 local) {
  return Vec3(Snap(local.x, kWidthStep), kFloorHeight, Snap(local.z, kDepthStep));
}

// The templates are read and copies of them built as the level loads, not at the first
// placement; the compartments, where markers and items end up, take room for them too.
void FridgeScript::KeepSpawnsReady() {
  Resources& resources = world().service<Resources>();
  std::size_t kept = 0;
  if (const SceneObject* marker = Empty.empty() ? nullptr : resources.LoadTemplate(Empty)) {
    resources.KeepCopies(*marker, kKeptMarkers);
    kept += kKeptMarkers;
  }
  std::size_t items = 0;
  for (const std::string& path : clothesPrefab)
    if (const SceneObject* item = path.empty() ? nullptr : resources.LoadTemplate(path)) {
      resources.KeepCopies(*item, kKeptItemsOfAKind);
      items += kKeptItemsOfAKind;
    }
  kept += items;
  lateObject.reserve(lateObject.size() + items);
  newaddedObject.reserve(newaddedObject.size() + items);
  // A holder takes each item for a moment, a compartment's stack group each stacked one.
  for (const BoxCollider* collider : world().FindAll<BoxCollider>(true)) {
    SceneObject& holder = collider->object();
    if (holder.tag != wardrobe::Holder || !holder.parent()) continue;
    holder.ReserveChildren(holder.children().size() + 1);
    SceneObject& compartment = *holder.parent();
    compartment.ReserveChildren(compartment.children().size() + kept);
    if (compartment.children().size() > kStackGroup) {
      SceneObject& group = *compartment.children()[kStackGroup];
      group.ReserveChildren(group.children().size() + 1);
    }
  }
}

SceneObject* FridgeScript::SpawnMarker(Vec3 position, SceneObject* parent) {
  Resources& resources = world().service<Resources>();
  const SceneObject* marker = Empty.empty() ? nullptr : resources.LoadTemplate(Empty);
  if (!marker) {
    Warn("the marker template Empty \"" + Empty + "\" does not load");
    return nullptr;
  }
  SceneObject& placed = resources.Spawn(*marker, position, kNoRotation, parent);
  clickClohetsInstantiate = Ref<SceneObject>(&placed);
  return &placed;
}

void FridgeScript::PlaceOnHolder(const RaycastHit& hit) {
  SceneObject& holder = hit.collider->object();
  LevelWindowNonActive();
  UIManager* hud = _gameManager ? _gameManager->_gameUIManager.get() : nullptr;
  if (hud && hud->SwipeObjct) hud->SwipeObjct->SetShown(false);
  // Placement stays inside the compartment touched first.
  hit.collider->SetEnabled(true);
  holderMilk = Ref<SceneObject>(&holder);
  const StatuCheck* status = holder.GetComponent<StatuCheck>();
  if (status && status->holderStatus == HolderStatus::Jean && _clothes == Clothes::Jean)
    for (const Ref<SceneObject>& neighbour : jeanObject)
      if (BoxCollider* collider = neighbour ? neighbour->GetComponent<BoxCollider>() : nullptr)
        collider->SetEnabled(true);
  SceneObject* marker = SpawnMarker(hit.point, holder.parent());
  if (marker && clothesPrebasID != 7 && clothesPrebasID != 9) {
    Transform& pose = marker->transform();
    _order = pose.localPosition;
    Vec3 snapped = SnapToGrid(_order);
    switch (clothesPrebasID) {
      case 1:
      case 5:
        snapped.y += 0.4f;
        snapped.z = 1.13f;
        break;
      case 4:
        snapped.y += 0.4f;
        snapped.z = 1.28f;
        break;
      case 6:
        snapped.y += 0.32f;
        snapped.z = 0.4f;
        break;
      default:
        break;
    }
    pose.localPosition = snapped;
  }
  if (holderMilk) addNewMilk = true;
}

// Folded t-shirts, gifts: a new one goes on top of the one touched, a little forward.
void FridgeScript::PlaceOnItem(const RaycastHit& hit) {
  if (!StacksOnItems(clothesPrebasID)) return;
  SceneObject& item = hit.collider->object();
  holderMilk = Ref<SceneObject>(&item);
  ClothesCollider* clothes = item.GetComponent<ClothesCollider>();
  if (clothes) clothes->addOn = true;
  const Vec3 itemAt = item.transform().position();
  Vec3 at(itemAt.x, hit.point.y, itemAt.z);
  if (IsTshirt(clothesPrebasID)) {
    at.y += 0.1f;
    at.z -= 0.2f;
  }
  SpawnMarker(at, item.parent());
  if (clothes) clothes->addOn = false;
  addNewMilk = true;
}

// Only the item goes: what it counted stays counted.
void FridgeScript::Remove(SceneObject& item) {
  Erase(lateObject, item);
  Erase(newaddedObject, item);
  world().Destroy(item);
}

// --- The spawn routine ----------------------------------------------------------------------

// It does not wait for the finger: while a target is held, and for a moment after release,
// a copy goes to the latest marker every AddMilkDelay seconds and a frame.
Routine FridgeScript::AddNewMilk() {
  co_await NextFrame();
  for (;;) {
    co_await NextFrame();
    if (holderMilk && holderMilk->children().size() <= kMostChildrenOfATarget && !destroyActive)
      SpawnStep();
    co_await Wait(AddMilkDelay);
  }
}

void FridgeScript::SpawnStep() {
  addNewMilk = false;
  const int kind = clothesPrebasID;
  SceneObject* item = CreateItem(kind, *holderMilk);
  if (!item) return;
  newMilk = Ref<SceneObject>(item);
  CountPlacement(kind, *item);
  if (!newaddedObject.empty()) {
    const Ref<SceneObject> previous = newaddedObject.back();
    lateObject.push_back(previous);
    if (ClothesCollider* clothes = previous ? previous->GetComponent<ClothesCollider>() : nullptr)
      clothes->lateObject = true;
  }
  newaddedObject.push_back(newMilk);
  if (!newMilk) return;  // the level's end may have taken it
  Transform& pose = newMilk->transform();
  if (clickClohetsInstantiate) pose.SetPosition(clickClohetsInstantiate->transform().position());
  if (SceneObject* parent = newMilk->parent()) newMilk->SetParent(parent->parent(), true);
  ApplyKindPose(kind, pose);
  StartRoutine(MeshRendererShow(newMilk));
}

SceneObject* FridgeScript::CreateItem(int kind, SceneObject& target) {
  if (kind < 0 || static_cast<std::size_t>(kind) >= clothesPrefab.size()) {
    Warn(fmt::format("clothesPrefab has no template for kind {}", kind));
    return nullptr;
  }
  Resources& resources = world().service<Resources>();
  const SceneObject* original =
      resources.LoadTemplate(clothesPrefab[static_cast<std::size_t>(kind)]);
  if (!original) {
    Warn(fmt::format("the template of kind {} does not load", kind));
    return nullptr;
  }
  if (StacksOnItems(kind)) {
    SceneObject* group = target.parent() && target.parent()->children().size() > kStackGroup
                             ? target.parent()->children()[kStackGroup]
                             : nullptr;
    if (!group) {
      Warn(target.name + "'s parent has no stack group at child 4");
      return nullptr;
    }
    SceneObject& item = resources.Spawn(*original, group);
    item.transform().SetRotation(kNoRotation);
    return &item;
  }
  if (kind == 4 || kind == 5 || kind == 6)
    if (BoxCollider* collider = target.GetComponent<BoxCollider>()) collider->SetEnabled(false);
  return &resources.Spawn(*original, &target);
}

void FridgeScript::MarkCounted(SceneObject& item) {
  if (SceneObject* mark = item.children().size() > 1 ? item.children()[1] : nullptr)
    mark->SetShown(true);
  ++dressInt;
}

void FridgeScript::HideLater(const std::vector<Ref<SceneObject>>& list, int index,
                             const char* listName) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() ||
      !list[static_cast<std::size_t>(index)]) {
    Warn(fmt::format("{} has no entry {} to hide", listName, index));
    return;
  }
  StartRoutine(SellectMeshRendererFalse(list[static_cast<std::size_t>(index)]));
}

void FridgeScript::Deactivate(const std::vector<Ref<SceneObject>>& list, int index,
                              const char* listName) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size() ||
      !list[static_cast<std::size_t>(index)]) {
    Warn(fmt::format("{} has no entry {} to take away", listName, index));
    return;
  }
  list[static_cast<std::size_t>(index)]->SetShown(false);
}

void FridgeScript::CountDress(int kind, SceneObject& item) {
  static const std::vector<Ref<SceneObject>> kNone;
  const ObjectManager* lists = _objectManager.get();
  const int current = level();
  if (kind == 6) ++jeanCount;
  if (dressInt <= kDressesBeforeTheLast) {
    if (current == 1) Deactivate(lists ? lists->L1Object : kNone, dressInt, "L1Object");
    if (current == 4) Deactivate(lists ? lists->L4Object : kNone, dressInt, "L4Object");
  }
  if (jeanCount <= 4 && current == 2)
    Deactivate(lists ? lists->L2JeanObject : kNone, jeanCount, "L2JeanObject");
  // The level's last dress ends it while it is still being placed.
  if (dressInt == kDressesBeforeTheLast) {
    if (current == 1 && _l1Controller) _l1Controller->SuccesLevel();
    if (current == 4 && _l4Controller) _l4Controller->SuccesLevel();
    if ((current == 1 || current == 4) && _gameManager) _gameManager->StageEndNew();
  }
  MarkCounted(item);
  StartRoutine(LevelTwoSucsess());
}

void FridgeScript::CountPlacement(int kind, SceneObject& item) {
  static const std::vector<Ref<SceneObject>> kNone;
  const ObjectManager* lists = _objectManager.get();
  const auto listOf = [lists](std::vector<Ref<SceneObject>> ObjectManager::*list)
      -> const std::vector<Ref<SceneObject>>& { return lists ? lists->*list : kNone; };
  // One loose item per counted copy, while the kind's list lasts.
  const auto countFromList = [&](int& count, std::vector<Ref<SceneObject>> ObjectManager::*list,
                                 const char* name, Routine (FridgeScript::*check)()) {
    if (count >= static_cast<int>(listOf(list).size())) return;
    HideLater(listOf(list), count, name);
    ++count;
    MarkCounted(item);
    StartRoutine((this->*check)());
  };
  switch (kind) {
    case 2:
      countFromList(yellowTshirtCount, &ObjectManager::L2TshirtObject, "L2TshirtObject",
                    &FridgeScript::LevelTwoSucsess);
      return;
    case 11:
      countFromList(redTshirtCount, &ObjectManager::l3TshirtObject, "l3TshirtObject",
                    &FridgeScript::LevelThereSucsess);
      return;
    case 7:
      countFromList(giftCount, &ObjectManager::l3GiftObject, "l3GiftObject",
                    &FridgeScript::LevelThereSucsess);
      return;
    case 4:
    case 5:
    case 6:
      CountDress(kind, item);
      return;
    case 9:
      if (++beltCount <= kMostCountedBelts) {
        HideLater(listOf(&ObjectManager::l3BeltObject), beltCount - 1, "l3BeltObject");
        ++dressInt;
      }
      if (SceneObject* mark = item.children().size() > 1 ? item.children()[1] : nullptr)
        mark->SetShown(true);
      StartRoutine(LevelThereSucsess());
      return;
    case 8:
      if (++handbagCount <= kMostCountedHandbags) {
        HideLater(listOf(&ObjectManager::l3HandBagObject), handbagCount - 1, "l3HandBagObject");
        MarkCounted(item);
      }
      StartRoutine(LevelThereSucsess());
      return;
    case 3:
    case 12: {
      const auto& shoes = listOf(&ObjectManager::L2ShoesObject);
      if (shoesCount >= static_cast<int>(shoes.size())) return;
      ++shoesCount;
      HideLater(shoes, shoesCount - 1, "L2ShoesObject");
      MarkCounted(item);
      StartRoutine(LevelTwoSucsess());
      return;
    }
    default:  // the pillow, the dress of the plain kind and the blue t-shirt count nothing
      return;
  }
}

void FridgeScript::ApplyKindPose(int kind, Transform& item) {
  switch (kind) {
    case 2:
    case 10:
    case 11:
      item.SetLocalEulerAngles(Vec3(0.0f, 0.0f, 6.0f));
      return;
    case 1:
      item.SetLocalEulerAngles(Vec3(81.0f, 0.0f, 0.0f));
      item.localScale = Vec3(2.5f);
      return;
    case 4:
      item.SetLocalEulerAngles(Vec3(81.0f, 0.0f, 0.0f));
      item.localScale = Vec3(2.0f);
      return;
    case 5:
      item.SetLocalEulerAngles(Vec3(81.0f, 0.0f, 0.0f));
      item.localScale = Vec3(2.5f);
      return;
    case 6:
      item.SetLocalEulerAngles(Vec3(81.0f, 0.0f, 0.0f));
      item.localScale = Vec3(0.2f);
      return;
    case 3:
      item.SetLocalEulerAngles(Vec3(0.0f));
      item.localScale = Vec3(2.2f);
      return;
    case 12:
      item.localScale = Vec3(0.2f);
      return;
    case 9:
      item.localScale = Vec3(0.15f);
      return;
    default:
      return;
  }
}

// The copy shows a moment after it is placed, unless it was rejected: the frame's flag alone
// would let a rejected copy show while the finger stays down, as every held frame clears it.
Routine FridgeScript::MeshRendererShow(Ref<SceneObject> item) {
  co_await Wait(0.15f);
  if (wrongClohes || !item || item->children().empty()) co_return;
  if (const ClothesCollider* clothes = item->GetComponent<ClothesCollider>();
      clothes && clothes->rejected())
    co_return;
  SceneObject& mesh = *item->children()[0];
  if (Renderer* renderer = mesh.GetComponent<Renderer>()) renderer->SetEnabled(true);
  InsScaleCollect(&mesh);
}

}  // namespace zarq
