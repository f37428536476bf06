#include "engine/platform/Notifications.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace zarq {
namespace {

const char* ImportanceName(NotificationImportance importance) {
  switch (importance) {
    case NotificationImportance::Low:
      return "low";
    case NotificationImportance::High:
      return "high";
    case NotificationImportance::Default:
      break;
  }
  return "default";
}

nlohmann::json Describe(int id, const Notification& notification) {
  return {{"id", id},
          {"title", notification.title},
          {"text", notification.text},
          {"smallIcon", notification.smallIcon},
          {"largeIcon", notification.largeIcon},
          {"channel", notification.channel},
          {"fireTime", notification.fireTime.ToIso()}};
}

}  // namespace

Notifications::Notifications(Log& log, std::filesystem::path scheduleFile)
    : log_(log), scheduleFile_(std::move(scheduleFile)) {}

void Notifications::RegisterChannel(NotificationChannel channel) {
  record_.push_back({{"event", "registerChannel"},
                     {"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", ImportanceName(channel.importance)}});
  // Registering an id again updates the channel, as a phone's notification settings do.
  auto same =
      std::find_if(channels_.begin(), channels_.end(),
                   [&](const NotificationChannel& known) { return known.id == channel.id; });
  if (same != channels_.end())
    *same = std::move(channel);
  else
    channels_.push_back(std::move(channel));
}

int Notifications::Send(Notification notification) {
  const int id = nextId_++;
  if (!FindChannel(notification.channel))
    log_.Warning(
        fmt::format("NOTIFICATIONS: \"{}\": sent to the channel \"{}\", which was never "
                    "registered; register it at start-up",
                    notification.title, notification.channel));
  nlohmann::json event = Describe(id, notification);
  event["event"] = "send";
  record_.push_back(std::move(event));
  pending_.emplace(id, std::move(notification));
  WriteSchedule();
  return id;
}

void Notifications::Cancel(int id) {
  record_.push_back({{"event", "cancel"}, {"id", id}});
  if (pending_.erase(id) > 0) WriteSchedule();
}

const NotificationChannel* Notifications::FindChannel(const std::string& id) const {
  for (const NotificationChannel& channel : channels_)
    if (channel.id == id) return &channel;
  return nullptr;
}

void Notifications::WriteSchedule() {
  if (scheduleFile_.empty()) return;
  nlohmann::json schedule = nlohmann::json::array();
  for (const auto& [id, notification] : pending_) schedule.push_back(Describe(id, notification));
  std::string error;
  if (MakeDirectories(scheduleFile_.parent_path(), 0700, &error) &&
      WriteFileAtomically(scheduleFile_, schedule.dump(2) + "\n", 0600, &error))
    return;
  log_.Error(fmt::format("NOTIFICATIONS: {}: cannot write the schedule: {}", scheduleFile_.string(),
                         error));
}

}  // namespace zarq
