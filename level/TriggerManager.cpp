/*
 * Serves a beauty run twice. The content check surveys each level's object tree and reports setups
 * the volumes could not work with. At run time a collider entering a volume goes to Meet, which
 * sorts it by tag and layer and then acts by the volume's type: warn, clear the text, or take the
 * object and perhaps end the run. Both halves share the same helpers for telling objects apart, so
 * a change to those affects validation and play together.
 */
#include "level/TriggerManager.h"

#include <string>
#include <vector>

#include "engine/content/ContentChecks.h"
#include "engine/content/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "level/GameManager.h"
#include "level/IsFinal.h"
#include "level/LevelFiles.h"
#include "level/Tags.h"
#include "minigames/WomanBigController.h"

namespace zarq {
namespace {

// An object without the mark and one whose mark is off both count as not final.
bool IsFinalObject(const SceneObject& object) {
  const IsFinal* mark = object.GetComponent<IsFinal>();
  return mark && mark->isFinal;
}

bool Is(const SceneObject& object, std::string_view tag, std::string_view layer) {
  return object.tag == tag && Layers::NameOf(object.layer) == layer;
}

// Lists the same five kinds that Meet reacts to; a kind added to one must be added to the other,
// or validation and play will disagree.
bool IsTrackPiece(const SceneObject& object) {
  return Is(object, tags::Oje, layers::Collectible) ||
         Is(object, tags::Bracelet, layers::Collectible) ||
         Is(object, tags::Suprise, layers::Collectible) ||
         Is(object, tags::Tattoo, layers::Collectible) ||
         Is(object, tags::Obstacle, layers::Obstacle);
}

// What a beauty run's checks look at in one level.
struct BeautyRun {
  // Points into the level being visited, so a survey must not be kept after the visit, when the
  // level is taken down.
  std::vector<const SceneObject*> warners;  // the Input volumes
  bool lastVolume = false;
  std::vector<const SceneObject*> pieces;  // its items and obstacles
  bool finalPiece = false;
  bool customer = false;
};

// Visits the object and then its whole subtree, adding to what the record already holds; the
// caller passes a new one per level.
void Survey(const SceneObject& object, BeautyRun& run) {
  if (const TriggerManager* volume = object.GetComponent<TriggerManager>()) {
    if (volume->triggerType == TriggerType::Input) run.warners.push_back(&object);
    if (volume->triggerType == TriggerType::Last) run.lastVolume = true;
  }
  if (IsTrackPiece(object)) run.pieces.push_back(&object);
  if (IsFinalObject(object)) run.finalPiece = true;
  if (object.GetComponent<WomanBigController>()) run.customer = true;
  for (const SceneObject* child : object.children()) Survey(*child, run);
}

}  // namespace

// The run's volumes ask each piece whether it is the final one, the warning switches to the
// second look, and the end calls on the customer the director finds in the level.
ZARQ_CONTENT_CHECK(BeautyRunIsComplete) {
  ForEachLevel(resources, [&](const std::string& file, const SceneObject& root) {
    BeautyRun run;
    Survey(root, run);
    for (const SceneObject* volume : run.warners) {
      const TriggerManager& warner = *volume->GetComponent<TriggerManager>();
      // Two entries are needed because the warning look is index 1; with just one, SetLook would
      // leave the material unchanged.
      if (!warner.label3D || warner.label3DMaterials.size() < 2)
        errors.push_back({file, "",
                          "\"" + volume->path() +
                              "\" warns of obstacles: it needs label3D and two "
                              "label3DMaterials, the normal look and the warning"});
    }
    // Stricter than play, where a missing mark simply reads as not final: demanding one on every
    // piece makes a forgotten mark on the final piece show up here.
    if (run.lastVolume)
      for (const SceneObject* piece : run.pieces)
        if (!piece->GetComponent<IsFinal>())
          errors.push_back({file, "",
                            "\"" + piece->path() +
                                "\" meets the run's Last volume: it needs an IsFinal "
                                "(isFinal off for an ordinary piece)"});
    if (run.finalPiece && !run.customer)
      errors.push_back({file, "",
                        "the run has a final piece but no WomanBigController, whose "
                        "end reaction it calls"});
  });
}

void TriggerManager::Describe(TypeBuilder<TriggerManager>& type) {
  type.Field("triggerType", &TriggerManager::triggerType)
      .Field("label3D", &TriggerManager::label3D)
      .Field("label3DMaterials", &TriggerManager::label3DMaterials)
      .Field("_gameManager", &TriggerManager::_gameManager);
}
ZARQ_REGISTER(TriggerManager);

void TriggerManager::OnStart() {
  _gameManager = Ref<GameManager>(world().FindFirst<GameManager>());
  // Sets the material only; the label keeps whatever text the content gave it.
  SetLook(kNormalLook);
}

void TriggerManager::OnTriggerEntered(Collider& other) {
  Meet(other.object());
}

// Every item has one tag, so at most one row applies. The surprise item is the one kind an
// `Output` volume leaves the text alone for.
void TriggerManager::Meet(SceneObject& other) {
  const bool item = Is(other, tags::Oje, layers::Collectible) ||
                    Is(other, tags::Bracelet, layers::Collectible) ||
                    Is(other, tags::Tattoo, layers::Collectible);
  const bool surprise = Is(other, tags::Suprise, layers::Collectible);
  const bool obstacle = Is(other, tags::Obstacle, layers::Obstacle);
  // Anything else that enters, such as a collider with the right tag on another layer, is ignored
  // by every volume type.
  if (!item && !surprise && !obstacle) return;
  switch (triggerType) {
    case TriggerType::Input:
      if (obstacle) Warn();
      break;
    case TriggerType::Output:
      if (!surprise) ClearText();
      break;
    case TriggerType::Last:
      // The two tests are separate, so a final obstacle both ends the run and clears the text.
      // Taking comes last and applies to all the kinds that got this far, final or not.
      if (IsFinalObject(other)) EndOperation();
      if (obstacle) ClearText();
      Take(other);
      break;
  }
}

// The warning keeps its look afterwards: only the text is cleared.
void TriggerManager::Warn() {
  SetLook(kWarningLook);
  if (label3D) label3D->text = "ESCAPE!";
}

void TriggerManager::ClearText() {
  if (label3D) label3D->text.clear();
}

void TriggerManager::Take(SceneObject& other) {
  // Hidden, not destroyed, so references to the piece stay usable.
  other.SetShown(false);
}

void TriggerManager::EndOperation() {
  // Without a director the run does not end, though the caller still hides the piece.
  if (!_gameManager) return;
  GameManager& manager = *_gameManager;
  manager.ChangeCameraFOV(60, 60, 1.2f);
  manager.OpenFinalCamera();
  // A level without the customer skips the reaction and still completes.
  if (manager.womanBig) manager.womanBig->EndTrigger();
  manager.StageEndNewAfterTime();
}

void TriggerManager::SetLook(int entry) {
  if (!label3D) return;
  // Only the upper bound is tested, so callers must pass one of the non-negative look constants.
  // An index past the list keeps the current material: with one entry, the warning changes just
  // the text.
  if (entry < static_cast<int>(label3DMaterials.size()))
    label3D->material = label3DMaterials[static_cast<std::size_t>(entry)];
}

}  // namespace zarq
