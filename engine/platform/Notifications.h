#pragma once
// Local notifications: channels, and notifications sent to fire at a local time. Every
// registration, send and cancel is recorded in order for the sim report. The desktop has no
// notification centre, so it writes the pending ones and the next id to a schedule file after
// each change, and reads that file back when it starts.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Clock.h"

namespace zarq {

class Log;

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string channel;  // the id of a registered channel
  LocalDateTime fireTime;
};

class Notifications : public Service {
 public:
  explicit Notifications(Log& log, std::filesystem::path scheduleFile = {});

  void RegisterChannel(NotificationChannel channel);
  // The id of the new notification: 1 for the first, then one more each time, across launches
  // when there is a schedule file.
  int Send(Notification notification);
  // An id that is not pending is recorded and otherwise ignored.
  void Cancel(int id);

  // Sent and not cancelled, by id.
  const std::map<int, Notification>& pending() const { return pending_; }
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // Every registration, send and cancel, in order.
  nlohmann::json ToJson() const { return record_; }

 private:
  const NotificationChannel* FindChannel(const std::string& id) const;
  void ReadSchedule();
  void WriteSchedule();

  Log& log_;
  std::filesystem::path scheduleFile_;
  std::vector<NotificationChannel> channels_;
  std::map<int, Notification> pending_;
  int nextId_ = 1;
  nlohmann::json record_ = nlohmann::json::array();
};

}  // namespace zarq
