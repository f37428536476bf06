/*
 * Binds the player record's fields to the JSON keys under which StartOperations saves and reloads
 * them. The keys are therefore part of the save format: after a rename, records already stored on
 * devices would still carry the old key. Their order here matches the declaration order in the
 * class.
 */
#include "shell/GameDatas.h"

#include "engine/content/TypeRegistry.h"

namespace zarq {

void GameDatas::Describe(RecordBuilder<GameDatas>& record) {
  record.Field("coinCount", &GameDatas::coinCount)
      .Field("gemCount", &GameDatas::gemCount)
      .Field("soundOn", &GameDatas::soundOn)
      .Field("haptic", &GameDatas::haptic)
      .Field("music", &GameDatas::music)
      .Field("notification", &GameDatas::notification)
      .Field("musicVolume", &GameDatas::musicVolume)
      .Field("soundFXVolume", &GameDatas::soundFXVolume)
      .Field("levelInd", &GameDatas::levelInd)
      .Field("lastPlayedLevelInd", &GameDatas::lastPlayedLevelInd)
      .Field("randomizeLevel", &GameDatas::randomizeLevel)
      .Field("totalSeconds", &GameDatas::totalSeconds)
      .Field("sessionSeconds", &GameDatas::sessionSeconds)
      .Field("levelGameOverSeconds", &GameDatas::levelGameOverSeconds)
      .Field("levelCompletedSeconds", &GameDatas::levelCompletedSeconds)
      .Field("lastLoginTime", &GameDatas::lastLoginTime)
      .Field("secretButtonClickCount", &GameDatas::secretButtonClickCount);
}
ZARQ_REGISTER_ASSET(GameDatas);

}  // namespace zarq
