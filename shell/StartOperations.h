#pragma once
// Start-up of the persistent root: loads the saved record (or takes the first-run values),
// stamps the login time, counts play time, and saves when the game is sent away or quits.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "shell/GameConfig.h"
#include "shell/GameDatas.h"

namespace zarq {

class StartOperations : public Component {
 public:
  AssetRef<GameDatas> gameData;
  AssetRef<GameConfig> gameConfig;

  void OnCreated() override;
  void OnFrame() override;
  void OnAppPaused(bool paused) override;
  void OnAppQuits() override;
  // Writes the record to the store at once.
  void SaveData();
  static void Describe(TypeBuilder<StartOperations>& type);

 private:
  // Kept between saves, so that saving again reuses its room.
  std::string savedText_;

  void LoadData();
  void TakeFirstRunValues();
  void TakeFirstRunValues(GameDatas& data) const;
};

}  // namespace zarq
