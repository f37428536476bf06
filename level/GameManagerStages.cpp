// GameManager: setting up a stage, its static zombies, and moving on to the next one.
#include "audio/GameSounds.h"
#include "audio/MakeNoiseZarq.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "ui/UIManager.h"
#include "zombies/ZombieController.h"

namespace zarq {

// The flag is ignored; the stage index alone decides. With three stages, indices 0 to 2 set up a
// stage and 3 completes the level.
void GameManager::StageSetup(bool) {
  _thereIsNoise = false;
  if (!_levelManager) return;
  const int i = _levelManager->stageIndex;
  const int count = static_cast<int>(_levelManager->stages.size());
  if (i < count) {
    // The first stage has no predecessor to hide, so it also starts without the checkpoint sound.
    if (i > 0) {
      const StageZarq& previous = _levelManager->stages[static_cast<std::size_t>(i - 1)];
      if (previous.stageObjects) previous.stageObjects->SetShown(false);
      if (_makeNoise) _makeNoise->PlaySFX(sounds::Checkpoint);
    }
    const StageZarq& stage = _levelManager->stages[static_cast<std::size_t>(i)];
    // Shown before the zombies are placed: one that sits beneath these objects counts as active
    // only when its parents are shown too.
    if (stage.stageObjects) stage.stageObjects->SetShown(true);
    _allZombies.clear();
    PlaceStaticZombies(i);
    if (_gameUIManager) _gameUIManager->UpdateCountDownTimer();
    return;
  }
  // Past the last stage the level is complete, as by its end event, unless it has ended.
  if (TakeLevelEnd()) CompleteLevel();
}

// Copies each record into its zombie's controller. The caller must have checked the level manager
// and the index; records without an object or a controller are skipped.
void GameManager::PlaceStaticZombies(int stageIndex) {
  for (const StaticZombie& record :
       _levelManager->stages[static_cast<std::size_t>(stageIndex)].staticZombies) {
    SceneObject* zombie = record.zombieGO.get();
    if (!zombie) continue;
    ZombieController* controller = zombie->GetComponentInChildren<ZombieController>(true);
    if (!controller) continue;
    controller->boss = record.boss;
    if (record.boss) zombie->transform().localScale = Vec3(1.6f);
    controller->zombieBehaviour = record.zombieBehaviour;
    controller->_zombieMechanismBehaviour = record.zombieMechanismBehaviour;
    controller->_targetSeeRange = record.targetSeeRange;
    controller->_eventingScripts = record.eventingScripts;
    controller->dontStartMusic = record.dontStartMusic;
    // The marker is optional: without one the zombie keeps its own place and ground height.
    if (record.position) controller->_groundYPos = record.position->transform().position().y;
    controller->_lives = record.lives;
    controller->_health = record.health;
    controller->_healthStarted = record.health;
    controller->SetZombieSkin();
    if (record.position) {
      zombie->transform().SetPosition(record.position->transform().position());
      zombie->transform().SetRotation(record.position->transform().rotation());
    }
    // Showing comes last, so the zombie appears with its record applied and already at its marker.
    zombie->SetShown(!record.deactiveOnStart);
    if (zombie->shownInHierarchy()) ++activeZombies;
  }
}

// The index moves first because StageSetup reads it. From the last of three stages it goes from 2
// to 3, which ends the level.
void GameManager::NextStage() {
  if (!_levelManager) return;
  ++_levelManager->stageIndex;
  StageSetup(true);
}

}  // namespace zarq
