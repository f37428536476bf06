/*
 * Hands out one stored user id, making it from a new GUID only when the settings store holds none
 * under the key.
 */
#include "shell/ZarqGamesUtility.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/Guid.h"
#include "engine/platform/SettingsStore.h"

namespace zarq {

std::string ZarqGamesUtility::GetUserId(World& world) {
  constexpr const char* kUserIdKey = "ZARQ_USER_ID";
  SettingsStore& store = world.service<SettingsStore>();
  if (store.HasKey(kUserIdKey)) return store.GetString(kUserIdKey);
  std::string id = world.service<GuidSource>().NewGuid();
  std::erase(id, '-');
  store.SetString(kUserIdKey, id);
  // Flushed at once, so that later runs find the same id.
  store.Flush();
  return id;
}

}  // namespace zarq
