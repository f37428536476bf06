#pragma once
// Schedules ten notifications that invite the player back on each of the next ten days,
// replacing the schedule of the previous launch.
#include <string>

#include "engine/content/TypeRegistry.h"
#include "shell/GameDatas.h"

namespace zarq {

class LocalNotificationScript : public Component {
 public:
  AssetRef<GameDatas> gameData;

  void OnStart() override { SetRetentionNotifications(); }
  void SetRetentionNotifications();
  void RemoveNotification();
  static void Describe(TypeBuilder<LocalNotificationScript>& type);

 private:
  void SetNotification(const std::string& title, const std::string& message, int minutes,
                       const std::string& iconName, const std::string& id);
};

}  // namespace zarq
