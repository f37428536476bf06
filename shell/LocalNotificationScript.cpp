/*
 * Schedules one reminder a day for ten days and remembers the number of each in the settings
 * store. On the next run those numbers let SetNotification cancel the old reminder before sending
 * its replacement, so they do not pile up. RemoveNotification uses the same numbers to cancel all
 * ten.
 */
#include "shell/LocalNotificationScript.h"

#include <array>
#include <utility>

#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SettingsStore.h"

namespace zarq {
namespace {

// One title and text for each day, picked by day - 1; the array's size must match the loop over
// days 1 to 10.
constexpr std::array<std::pair<const char*, const char*>, 10> kRetentionMessages = {{
    {"Come and Play", "Spoil Me Darling!"},
    {"You need to be very beautiful", "Shine your character..."},
    {"Are you enough crazy to spoil everybody?", "Be a cute girl, become popular!"},
    {"Tattoos are very interesting, can you collect them?", "Collecting items is very important"},
    {"This mission is yours!", "Today is a very special day. Make up time!"},
    {"Make-up time baby", "Be careful about nail cutters.. They are dangerous"},
    {"Are you ready to fun", "Come and join the game..."},
    {"You are about to become very popular", "Only experts can success it. Is that you?"},
    {"Prove your abilities!", "Just open the game..."},
    {"Show your proven ability to us", "Come back..."},
}};

// Day 3 gives "retDay3", which serves both as the settings key and as the channel id, so changing
// the format would lose track of reminders already scheduled.
std::string DayId(int day) {
  return "retDay" + std::to_string(day);
}

}  // namespace

void LocalNotificationScript::Describe(TypeBuilder<LocalNotificationScript>& type) {
  type.Field("gameData", &LocalNotificationScript::gameData)
      .Operation("SetRetentionNotifications", &LocalNotificationScript::SetRetentionNotifications)
      .Operation("RemoveNotification", &LocalNotificationScript::RemoveNotification);
}
ZARQ_REGISTER(LocalNotificationScript);

void LocalNotificationScript::SetRetentionNotifications() {
  // With notifications switched off this sends nothing, but it also cancels nothing; that takes
  // RemoveNotification.
  if (!gameData || !gameData->notification) return;
  const int hour = world().service<Clock>().Now().hour;
  // 36 hours less the hours already past today: about noon tomorrow.
  const int base = 2160 - 60 * hour;
  for (int day = 1; day <= 10; ++day) {
    const auto& [title, text] = kRetentionMessages[day - 1];
    // At 15:20 the base is 2160 - 900 = 1260 minutes. Day 1 adds 1440, giving 2700 minutes or 45
    // hours, which lands at 12:20 two days later.
    SetNotification(title, text, base + 1440 * day, "retention", DayId(day));
  }
}

void LocalNotificationScript::SetNotification(const std::string& title, const std::string& message,
                                              int minutes, const std::string& iconName,
                                              const std::string& id) {
  SettingsStore& store = world().service<SettingsStore>();
  Notifications& notifications = world().service<Notifications>();
  if (store.HasKey(id)) notifications.Cancel(store.GetInt(id));
  notifications.RegisterChannel(
      {id, id + "Channel", id + "ChannelDescription", NotificationImportance::High});
  Notification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = iconName;
  notification.largeIcon = "large";
  notification.channel = id;
  // Widened first, so the multiplication by 60 is done in 64 bits.
  notification.fireTime = world().service<Clock>().Now().AddSeconds(std::int64_t{minutes} * 60);
  // Replaces the number cancelled above with the new one, ready for the next run.
  store.SetInt(id, notifications.Send(notification));
}

void LocalNotificationScript::RemoveNotification() {
  SettingsStore& store = world().service<SettingsStore>();
  Notifications& notifications = world().service<Notifications>();
  for (int day = 1; day <= 10; ++day) notifications.Cancel(store.GetInt(DayId(day)));
}

}  // namespace zarq
