// GameManager: the stage music and the storm.
#include "audio/GameSounds.h"
#include "audio/GiveMeTheMusic.h"
#include "audio/MakeNoiseZarq.h"
#include "audio/VibrationController.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "shell/ZarqPrefab.h"

namespace zarq {

void GameManager::StartMusic() {
  if (musicStart) return;
  if (_giveMeTheMusic) {
    _giveMeTheMusic->musicEnd = false;
    _giveMeTheMusic->PlayMusic(CurrentStageMusic());
  }
  musicStart = true;
}

void GameManager::StartStorm() {
  if (stormStarted) return;
  stormStarted = true;
  StartRoutine(Thunder());
}

int GameManager::CurrentStageMusic() const {
  if (!_levelManager) return 0;
  const int i = _levelManager->stageIndex;
  if (i < 0 || i >= static_cast<int>(_levelManager->stages.size())) return 0;
  return _levelManager->stages[static_cast<std::size_t>(i)].musicType;
}

// Each storm is a few flashes of the sun and then the thunder; the next comes 15 to 22
// seconds later, until the level scene goes.
Routine GameManager::Thunder() {
  Random& random = world().random();
  for (;;) {
    int flashes = 0;
    while (flashes < random.Range(1, 4)) {
      if (sun) sun->intensity = 100.0f;
      co_await Wait(random.Range(0.05f, 0.3f));
      if (sun) sun->intensity = 1.5f;
      co_await Wait(random.Range(0.05f, 0.3f));
      ++flashes;
    }
    co_await Wait(random.Range(0.2f, 0.7f));
    if (_makeNoise) _makeNoise->PlaySFX(sounds::Thunder);
    if (_zarqPrefab && _zarqPrefab->vibrationController)
      _zarqPrefab->vibrationController->Vibrate(0.5f, 0.05f);
    co_await Wait(random.Range(15.0f, 22.0f));
  }
}

Routine GameManager::ReturnStartPositionIE() {
  co_await Wait(2.2f);
}

}  // namespace zarq
