// What `zarq validate` asks of a wardrobe level: the goals are tied to the play position, so a
// level with a FridgeScript must sit at positions 1 to 4 with loose-item lists that the goal of
// its position uses up exactly, and the views, templates and open flags its steps rely on.
#include <fmt/core.h>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "minigames/BoxScr.h"
#include "minigames/FridgeScript.h"
#include "minigames/ObjectManager.h"
#include "shell/GameConfig.h"

namespace zarq {

namespace {

// The error text below spells out 13, so the two change together; WardrobeTags.h lists as many
// loose item tags.
constexpr std::size_t kItemKinds = 13;
constexpr std::size_t kOverviewViews = 3;
// Belts and handbags beyond these two numbers do not count towards the goal of level 3.
constexpr int kMostCountedBelts = 12;
constexpr int kMostCountedHandbags = 8;

int Size(const std::vector<Ref<SceneObject>>& list) {
  return static_cast<int>(list.size());
}

// Checks one wardrobe level and appends what it finds to the caller's list. It keeps references to
// the resources and the error list, so both must outlive it; the file name is its own copy.
class WardrobeLevelCheck {
 public:
  WardrobeLevelCheck(Resources& resources, std::vector<ContentError>& errors, std::string file)
      : resources_(resources), errors_(errors), file_(std::move(file)) {}

  // `position` counts from 1 in play order and is not the number in the level's file name.
  // Findings do not stop one another, except that a level without lists skips the goal check,
  // which needs them.
  void Check(int position, const FridgeScript& fridge, const ObjectManager* lists) {
    if (fridge.activeCam.size() < kOverviewViews)
      Error("/FridgeScript/activeCam", "needs the overview views of levels 1 to 3 (3 entries)");
    if (fridge.clothesPrefab.size() < kItemKinds)
      Error("/FridgeScript/clothesPrefab", "needs a template for each of the 13 item kinds");
    // The loop runs over the entries there are, not over 13: a short list still has its entries
    // tested, and a longer one has the extra ones tested too.
    for (std::size_t kind = 0; kind < fridge.clothesPrefab.size(); ++kind)
      CheckTemplate(fmt::format("/FridgeScript/clothesPrefab/{}", kind),
                    fridge.clothesPrefab[kind]);
    CheckTemplate("/FridgeScript/Empty", fridge.Empty);
    CheckFlags(fridge);
    if (!lists) {
      Error("/ObjectManager", "a wardrobe level needs the lists of its loose items");
      return;
    }
    CheckGoal(position, *lists);
  }

 private:
  void Error(const std::string& pointer, const std::string& message) {
    errors_.push_back({file_, pointer, message});
  }

  void CheckTemplate(const std::string& pointer, const std::string& path) {
    if (path.empty() || !resources_.LoadTemplate(path))
      Error(pointer, fmt::format("the template \"{}\" does not load", path));
  }

  // Every door, drawer and shelf a motion marks carries its open flag.
  void CheckFlags(const FridgeScript& fridge) {
    // The names double as the last part of the error pointer, so they must match the field names
    // for an error to point at the right place.
    const std::vector<std::pair<const char*, const Ref<SceneObject>*>> marked = {
        {"cabinetLongDoorLeft", &fridge.cabinetLongDoorLeft},
        {"cabinetLongDoorRight", &fridge.cabinetLongDoorRight},
        {"l4cabinetLongDoorLeft", &fridge.l4cabinetLongDoorLeft},
        {"l4cabinetLongDoorRight", &fridge.l4cabinetLongDoorRight},
        {"cabinetLongHalfDoorLeft", &fridge.cabinetLongHalfDoorLeft},
        {"cabinetLongHalfDoorRight", &fridge.cabinetLongHalfDoorRight},
        {"cabinetJeanDoorLeft", &fridge.cabinetJeanDoorLeft},
        {"cabinetJeanDoorRight", &fridge.cabinetJeanDoorRight},
        {"shelfDoor", &fridge.shelfDoor},
        {"shelf1Door", &fridge.shelf1Door},
        {"boxSehlfLeft", &fridge.boxSehlfLeft},
        {"groundSelf", &fridge.groundSelf},
        {"groundSelfRight", &fridge.groundSelfRight},
    };
    // An unset reference is passed over, so a level may leave out a door; one that is set needs a
    // BoxScr.
    for (const auto& [name, object] : marked)
      if (*object && !(*object)->GetComponent<BoxScr>())
        Error(std::string("/FridgeScript/") + name, "has no BoxScr to keep its open flag");
  }

  // The lists are used up exactly when the count reaches the goal of the position.
  void CheckGoal(int position, const ObjectManager& lists) {
    switch (position) {
      // Both positions have the same goal of exactly 5, each with its own list: 4 dresses and 6
      // are both errors.
      case 1:
      case 4: {
        const char* name = position == 1 ? "L1Object" : "L4Object";
        const int size = Size(position == 1 ? lists.L1Object : lists.L4Object);
        if (size != 5)
          Error(std::string("/ObjectManager/") + name,
                fmt::format("holds {} loose dresses; the goal of level {} is 5", size, position));
        return;
      }
      case 2: {
        const int total =
            Size(lists.L2TshirtObject) + Size(lists.L2ShoesObject) + Size(lists.L2JeanObject);
        // The two tests are separate: 4 jeans with 46 other items make 50 and still fail this one.
        if (Size(lists.L2JeanObject) < 5)
          Error("/ObjectManager/L2JeanObject", "needs 5 loose jeans (entries 0 to 4 go)");
        if (total != 50)
          Error("/ObjectManager",
                fmt::format("the t-shirts, shoes and jeans of level 2 are {}; its goal is 50",
                            total));
        return;
      }
      case 3: {
        if (Size(lists.l3BeltObject) > kMostCountedBelts)
          Error("/ObjectManager/l3BeltObject", "only 12 belts are counted");
        if (Size(lists.l3HandBagObject) > kMostCountedHandbags)
          Error("/ObjectManager/l3HandBagObject", "only 8 handbags are counted");
        // The caps keep the sum to what is counted: 14 belts enter as 12, so with 8 handbags and
        // 15 other items the total is 35 and only the belt error is reported.
        const int total = Size(lists.l3TshirtObject) + Size(lists.l3GiftObject) +
                          std::min(Size(lists.l3BeltObject), kMostCountedBelts) +
                          std::min(Size(lists.l3HandBagObject), kMostCountedHandbags);
        if (total != 35)
          Error("/ObjectManager",
                fmt::format("the loose items of level 3 are {}; its goal is 35", total));
        return;
      }
      default:
        Error("/FridgeScript", fmt::format("a wardrobe level at play position {} has no goal: the "
                                           "wardrobe levels are played at positions 1 to 4",
                                           position));
        return;
    }
  }

  Resources& resources_;
  std::vector<ContentError>& errors_;
  std::string file_;
};

}  // namespace

ZARQ_CONTENT_CHECK(WardrobeGoalsAgreeWithTheirLists) {
  std::vector<ContentError> loadErrors;
  // Load errors go to a local list that is not passed on; the cast gives null for a failed load as
  // well as for another type of asset.
  auto config = std::dynamic_pointer_cast<GameConfig>(
      resources.LoadAsset("Config/GameConfig", AssetTypeOf<GameConfig>(), &loadErrors));
  if (!config) return;  // not the game's content, or reported with its file
  // The index gives the position and the entry gives the file: with an order of 7, 3 the file Lv7
  // is checked as position 1 and Lv3 as position 2. Levels that are skipped for want of a
  // FridgeScript still use up a position.
  for (std::size_t i = 0; i < config->levelOrder.size(); ++i) {
    const std::string path = "Levels/Lv" + std::to_string(config->levelOrder[i]);
    const SceneObject* level = resources.LoadTemplate(path);
    const FridgeScript* fridge =
        level ? level->GetComponentInChildren<FridgeScript>(true) : nullptr;
    if (!fridge) continue;
    WardrobeLevelCheck(resources, errors, path + ".json")
        .Check(static_cast<int>(i) + 1, *fridge,
               level->GetComponentInChildren<ObjectManager>(true));
  }
}

}  // namespace zarq
