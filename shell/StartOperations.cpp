/*
 * Loads the player record at creation, keeps its play time running and writes it back when the app
 * pauses or quits. All of this works on the one shared GameDatas asset, so changes made elsewhere
 * during play are saved as well. A missing record gives first-run values, and a damaged one is
 * repaired field by field where possible.
 */
#include "shell/StartOperations.h"

#include "engine/content/JsonRecord.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"

namespace zarq {
namespace {
constexpr const char* kRecordKey = "GameDatas";
// Where an unreadable record is kept, so that no progress is lost without a trace.
constexpr const char* kCorruptRecordKey = "GameDatas.corrupt";
}  // namespace

void StartOperations::Describe(TypeBuilder<StartOperations>& type) {
  type.Field("gameData", &StartOperations::gameData)
      .Field("gameConfig", &StartOperations::gameConfig);
}
ZARQ_REGISTER(StartOperations);

void StartOperations::OnCreated() {
  SettingsStore& store = world().service<SettingsStore>();
  const LocalDateTime now = world().service<Clock>().Now();
  // Written only when absent, so it keeps the date of the first launch.
  if (!store.HasKey("DownloadDate")) store.SetString("DownloadDate", now.Format("yyyyMMdd"));
  // Loading overwrites the record's fields, so it has to come before the per-session values are
  // set below.
  LoadData();
  if (!gameData) return;
  gameData->lastLoginTime = now.Format("yyyyMMddHHmmss");
  gameData->sessionSeconds = 0.0f;
  gameData->secretButtonClickCount = 0;
}

void StartOperations::LoadData() {
  if (!gameData) return;
  SettingsStore& store = world().service<SettingsStore>();
  if (!store.HasKey(kRecordKey)) {
    TakeFirstRunValues();
    return;
  }
  const std::string text = store.GetString(kRecordKey);
  // A bad value costs only its own field, which takes its first-run value.
  GameDatas firstRun = *gameData;
  // Works on a copy of the asset, so fields without a first-run value, such as
  // levelGameOverSeconds, fall back to what the asset held.
  TakeFirstRunValues(firstRun);
  std::vector<ContentError> bad;
  // If only levelInd is bad, it becomes 1 while the saved coinCount is kept.
  const bool read = OverwriteFieldsFromJson(*gameData, text, firstRun, bad);
  if (bad.empty()) return;
  // The raw text is set aside now, because the next SaveData replaces the main record.
  store.SetString(kCorruptRecordKey, text);
  if (!read) {
    world().log().Error("SHELL: the saved record is unreadable (" + bad.front().message +
                        "); kept as \"" + kCorruptRecordKey + "\", starting from first-run values");
    *gameData = firstRun;
    return;
  }
  for (const ContentError& error : bad)
    world().log().Error("SHELL: the saved record: " + error.pointer + ": " + error.message +
                        "; that field takes its first-run value (the text is kept as \"" +
                        kCorruptRecordKey + "\")");
}

// Dereferences gameData, so callers check it first, as LoadData does.
void StartOperations::TakeFirstRunValues() {
  TakeFirstRunValues(*gameData);
}

void StartOperations::TakeFirstRunValues(GameDatas& data) const {
  data.levelInd = 1;
  data.musicVolume = 0.5f;
  data.soundFXVolume = 1.0f;
  data.soundOn = true;
  data.music = true;
  data.haptic = true;
  data.notification = true;
  // Without a config, the coin and gem counts stay as they were in the data passed in.
  if (gameConfig) {
    data.coinCount = gameConfig->dynamicConfig.startCoinCount;
    data.gemCount = gameConfig->dynamicConfig.startGemCount;
  }
  data.lastPlayedLevelInd = 10;
  data.randomizeLevel = false;
  data.totalSeconds = 0.0f;
  data.sessionSeconds = 0.0f;
  data.lastLoginTime = "";
}

void StartOperations::SaveData() {
  if (!gameData) return;
  SettingsStore& store = world().service<SettingsStore>();
  // AppendJson adds to the end of the string, so text from the previous save must go first.
  savedText_.clear();
  AppendJson(savedText_, *gameData);
  store.SetString(kRecordKey, savedText_);
  store.Flush();
}

void StartOperations::OnFrame() {
  if (!gameData) return;
  const float delta = world().time().deltaTime();
  gameData->sessionSeconds += delta;
  gameData->totalSeconds += delta;
}

void StartOperations::OnAppPaused(bool paused) {
  // A mobile system may end a paused app without notice, so progress is saved on the way into the
  // pause, not on resuming.
  if (paused) SaveData();
}

void StartOperations::OnAppQuits() {
  SaveData();
}

}  // namespace zarq
