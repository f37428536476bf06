#pragma once
// The saved player record. One shared asset; loading overwrites its fields in place, and
// the declaration order below is the key order of the stored JSON.
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

class GameDatas : public Asset {
 public:
  int coinCount = 0;
  int gemCount = 0;
  bool soundOn = false;
  bool haptic = false;
  bool music = false;
  bool notification = false;
  float musicVolume = 1.0f;
  float soundFXVolume = 1.0f;
  int levelInd = 0;
  int lastPlayedLevelInd = 0;
  bool randomizeLevel = false;
  float totalSeconds = 0.0f;
  float sessionSeconds = 0.0f;
  float levelGameOverSeconds = 0.0f;
  float levelCompletedSeconds = 0.0f;
  std::string lastLoginTime;
  int secretButtonClickCount = 0;

  static void Describe(RecordBuilder<GameDatas>& record);
};

}  // namespace zarq
