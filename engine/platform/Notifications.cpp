/*
 * Keeps the pending notifications in memory, a log of every call, and a schedule file that carries
 * ids and pending entries from one launch to the next. The constructor reads the file before
 * anything can be sent, so new ids continue after the stored ones. Send and Cancel change the
 * pending map first and then rewrite the whole file from it. An entry leaves the map only through
 * Cancel, not because its fire time has passed.
 */
#include "engine/platform/Notifications.h"

#include <fmt/core.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>

#include "engine/core/JsonParse.h"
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

// Serves both the event log and the schedule file. ReadPending looks for the same keys, so a
// renamed key must change in both places or stored entries are dropped.
nlohmann::json Describe(int id, const Notification& notification) {
  return {{"id", id},
          {"title", notification.title},
          {"text", notification.text},
          {"smallIcon", notification.smallIcon},
          {"largeIcon", notification.largeIcon},
          {"channel", notification.channel},
          {"fireTime", notification.fireTime.ToIso()}};
}

// All or nothing: one missing or non-string field refuses the entry. The id is read by the caller.
std::optional<Notification> ReadPending(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  Notification notification;
  for (auto [key, field] : {std::pair{"title", &notification.title},
                            {"text", &notification.text},
                            {"smallIcon", &notification.smallIcon},
                            {"largeIcon", &notification.largeIcon},
                            {"channel", &notification.channel}}) {
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_string()) return std::nullopt;
    *field = found->get<std::string>();
  }
  const auto fireTime = entry.find("fireTime");
  if (fireTime == entry.end() || !fireTime->is_string()) return std::nullopt;
  // Only the exact ToIso form passes; a bare date such as "2024-03-05" is refused.
  const std::optional<LocalDateTime> when = LocalDateTime::ParseIso(fireTime->get<std::string>());
  if (!when) return std::nullopt;
  notification.fireTime = *when;
  return notification;
}

}  // namespace

Notifications::Notifications(Log& log, std::filesystem::path scheduleFile)
    : log_(log), scheduleFile_(std::move(scheduleFile)) {
  ReadSchedule();
}

// The previous launch's schedule, so that its ids can be cancelled and are never given again.
// The file is {"nextId": N, "pending": [...]}; a plain list of pending notifications is the
// older form, whose next id follows the largest one pending.
void Notifications::ReadSchedule() {
  if (scheduleFile_.empty()) return;
  // Runs before the check for the file, so leftovers go even when the very first save was cut
  // short and no schedule exists yet.
  RemoveStaleTemporaries(scheduleFile_);
  std::error_code missing;
  // With an error code the check does not throw; a path that cannot be examined counts as having
  // no schedule.
  if (!std::filesystem::exists(scheduleFile_, missing)) return;
  std::ifstream in(scheduleFile_, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const JsonParse parsed = ParseJson(text, DuplicateKeys::KeepLast);
  const nlohmann::json* list = nullptr;
  if (parsed.ok() && parsed.value.is_array()) {
    list = &parsed.value;
  } else if (parsed.ok() && parsed.value.is_object() && parsed.value.contains("pending") &&
             parsed.value["pending"].is_array()) {
    list = &parsed.value["pending"];
    // The stored value can only raise the counter, so a zero or negative one leaves it at 1.
    if (const std::optional<int> next = IntOf(parsed.value.value("nextId", nlohmann::json())))
      nextId_ = std::max(nextId_, *next);
  }
  if (!list) {
    log_.Warning(fmt::format("NOTIFICATIONS: {}: unreadable, starting with no pending schedule",
                             scheduleFile_.string()));
    // The file stays as it is until the next send rewrites it.
    return;
  }
  for (const nlohmann::json& entry : *list) {
    const std::optional<int> id =
        entry.is_object() ? IntOf(entry.value("id", nlohmann::json())) : std::nullopt;
    std::optional<Notification> notification = ReadPending(entry);
    if (!id || *id <= 0 || !notification) {
      log_.Warning(
          fmt::format("NOTIFICATIONS: {}: an entry of the schedule cannot be read; "
                      "it is dropped",
                      scheduleFile_.string()));
      continue;
    }
    // If an id appears twice, the later entry wins.
    pending_.insert_or_assign(*id, std::move(*notification));
    // Guards against a stored counter that lags behind: nextId 3 with a pending id 7 gives 8. The
    // largest int is skipped because adding one would overflow.
    if (*id < std::numeric_limits<int>::max()) nextId_ = std::max(nextId_, *id + 1);
  }
}

void Notifications::RegisterChannel(NotificationChannel channel) {
  // Logged first, while the strings are still there; the channel is moved into the list below.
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
  const int id = nextId_;
  // After the largest int the counter starts again at 1 instead of overflowing.
  nextId_ = id < std::numeric_limits<int>::max() ? id + 1 : 1;
  // An unknown channel brings a warning but does not stop the send. Channels are not part of the
  // schedule file, so each launch has to register them again.
  if (!FindChannel(notification.channel))
    log_.Warning(
        fmt::format("NOTIFICATIONS: \"{}\": sent to the channel \"{}\", which was never "
                    "registered; register it at start-up",
                    notification.title, notification.channel));
  // Must be built before the notification is moved into the map.
  nlohmann::json event = Describe(id, notification);
  event["event"] = "send";
  record_.push_back(std::move(event));
  pending_.emplace(id, std::move(notification));
  WriteSchedule();
  return id;
}

void Notifications::Cancel(int id) {
  record_.push_back({{"event", "cancel"}, {"id", id}});
  // The file is rewritten only if something was removed. The counter does not go back, so a
  // cancelled id is not handed out next.
  if (pending_.erase(id) > 0) WriteSchedule();
}

// The pointer leads into the vector and holds only until the next registration.
const NotificationChannel* Notifications::FindChannel(const std::string& id) const {
  for (const NotificationChannel& channel : channels_)
    if (channel.id == id) return &channel;
  return nullptr;
}

void Notifications::WriteSchedule() {
  if (scheduleFile_.empty()) return;
  nlohmann::json pending = nlohmann::json::array();
  for (const auto& [id, notification] : pending_) pending.push_back(Describe(id, notification));
  // The counter cannot be derived from the pending list: after sending 1 and 2 and cancelling 2,
  // only 1 is left, yet the next id must be 3.
  const nlohmann::json schedule = {{"nextId", nextId_}, {"pending", std::move(pending)}};
  std::string error;
  // Directories and file are created for the owner alone. A failure is logged and the map keeps
  // its state, so the next change tries again with the full schedule.
  if (MakeDirectories(scheduleFile_.parent_path(), 0700, &error) &&
      WriteFileAtomically(scheduleFile_, schedule.dump(2) + "\n", 0600, &error))
    return;
  log_.Error(fmt::format("NOTIFICATIONS: {}: cannot write the schedule: {}", scheduleFile_.string(),
                         error));
}

}  // namespace zarq
