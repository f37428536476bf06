#include "minigames/CostumeKeeper.h"

#include "engine/core/World.h"
#include "level/GameManager.h"

namespace zarq {
namespace {

// The colour parameter every one of the game's materials draws with.
constexpr const char* kMainColor = "_Color";

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
  for (const Ref<SceneObject>& object : objects)
    if (object) object->SetShown(shown);
}

// Steps go one past either end of their list between uses; a use brings the index back onto
// the first or last piece, and stores it.
void Clamp(int& index, const std::vector<Ref<SceneObject>>& pieces) {
  const int last = static_cast<int>(pieces.size()) - 1;
  if (index > last) index = last;
  if (index < 0) index = 0;
}

// A list the level left empty has no piece to show or hide.
void Show(const std::vector<Ref<SceneObject>>& pieces, int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(pieces.size())) return;
  if (const Ref<SceneObject>& piece = pieces[static_cast<std::size_t>(index)])
    piece->SetShown(shown);
}

}  // namespace

void CostumeKeeper::Describe(TypeBuilder<CostumeKeeper>& type) {
  type.Field("_gameManager", &CostumeKeeper::_gameManager)
      .Field("normalDressId", &CostumeKeeper::normalDressId)
      .Field("goldWiresId", &CostumeKeeper::goldWiresId)
      .Field("goldenDressId", &CostumeKeeper::goldenDressId)
      .Field("jewelDressId", &CostumeKeeper::jewelDressId)
      .Field("leftSlipper", &CostumeKeeper::leftSlipper)
      .Field("rightSlipper", &CostumeKeeper::rightSlipper)
      .Field("normalDresses", &CostumeKeeper::normalDresses)
      .Field("goldenDresses", &CostumeKeeper::goldenDresses)
      .Field("goldWires", &CostumeKeeper::goldWires)
      .Field("jewelDresses", &CostumeKeeper::jewelDresses)
      .Field("meshes_gold", &CostumeKeeper::meshes_gold)
      .Field("meshes_jewellary", &CostumeKeeper::meshes_jewellary)
      .Field("redColor", &CostumeKeeper::redColor)
      .Field("blueColor", &CostumeKeeper::blueColor)
      .Field("greenColor", &CostumeKeeper::greenColor)
      .Field("material", &CostumeKeeper::material)
      .Operation("Open", &CostumeKeeper::Open)
      .Operation("Close", &CostumeKeeper::Close)
      .Operation("Dok", &CostumeKeeper::Dok)
      .Operation("OpenJewel", &CostumeKeeper::OpenJewel)
      .Operation("ChangeColor", &CostumeKeeper::ChangeColor);
}
ZARQ_REGISTER(CostumeKeeper);

void CostumeKeeper::OnStart() {
  for (const auto* hidden :
       {&goldenDresses, &jewelDresses, &goldWires, &meshes_gold, &meshes_jewellary})
    ShowAll(*hidden, false);
  ShowAll(normalDresses, true);
  if (leftSlipper) leftSlipper->SetShown(true);
  if (rightSlipper) rightSlipper->SetShown(true);
  normalDressId = goldWiresId = goldenDressId = jewelDressId = 0;
}

void CostumeKeeper::Open() {
  Clamp(normalDressId, normalDresses);
  Clamp(goldenDressId, goldenDresses);
  Clamp(goldWiresId, goldWires);
  Show(normalDresses, normalDressId, false);
  Show(goldenDresses, goldenDressId, true);
  Show(goldWires, goldWiresId, true);
  ++normalDressId;
  ++goldenDressId;
  ++goldWiresId;
}

// A step back takes off the golden, wire and jewelled pieces; the everyday piece the golden
// one replaced stays off.
void CostumeKeeper::Close() {
  Clamp(normalDressId, normalDresses);
  Clamp(goldenDressId, goldenDresses);
  Clamp(goldWiresId, goldWires);
  Clamp(jewelDressId, jewelDresses);
  Show(goldenDresses, goldenDressId, false);
  --goldenDressId;
  Show(goldWires, goldWiresId, false);
  --goldWiresId;
  Show(jewelDresses, jewelDressId, false);
  --jewelDressId;
}

void CostumeKeeper::Dok() {
  ShowAll(goldenDresses, false);
  ShowAll(jewelDresses, false);
  ShowAll(goldWires, false);
}

// The colour is applied by ChangeColor alone.
void CostumeKeeper::OpenJewel(JewelleryColor) {
  Clamp(jewelDressId, jewelDresses);
  Show(jewelDresses, jewelDressId, true);
  ++jewelDressId;
}

void CostumeKeeper::ChangeColor(int jewelColorId) {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  if (!material) return;
  switch (jewelColorId) {
    case 0:
      material->SetColor(kMainColor, redColor);
      break;
    case 1:
      material->SetColor(kMainColor, greenColor);
      break;
    case 2:
      material->SetColor(kMainColor, blueColor);
      break;
    default:
      break;
  }
}

}  // namespace zarq
