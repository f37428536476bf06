#include "engine/platform/Notifications.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class NotificationsTest : public ::testing::Test {
 protected:
  static Notification Reminder(std::string title, LocalDateTime fireTime) {
    return {std::move(title), "Come back!", "icon_small", "icon_large", "daily", fireTime};
  }

  test::TempDir temp_{"notifications"};
  const fs::path dir_ = temp_.path();
  Log log_;
};

TEST_F(NotificationsTest, RecordsRegistrationsSendsAndCancelsInOrder) {
  Notifications notifications(log_);
  notifications.RegisterChannel(
      {"daily", "Daily reward", "Your reward is ready", NotificationImportance::High});
  const int first = notifications.Send(Reminder("Reward", {2024, 12, 31, 9, 5, 0}));
  const int second = notifications.Send(Reminder("Later", {2025, 1, 1, 18, 0, 30}));
  notifications.Cancel(first);
  notifications.Cancel(99);

  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  ASSERT_EQ(notifications.pending().size(), 1u);
  EXPECT_EQ(notifications.pending().begin()->first, 2);
  EXPECT_EQ(notifications.ToJson(), json::parse(R"([
      {"event": "registerChannel", "id": "daily", "name": "Daily reward",
       "description": "Your reward is ready", "importance": "high"},
      {"event": "send", "id": 1, "title": "Reward", "text": "Come back!",
       "smallIcon": "icon_small", "largeIcon": "icon_large", "channel": "daily",
       "fireTime": "2024-12-31T09:05:00"},
      {"event": "send", "id": 2, "title": "Later", "text": "Come back!",
       "smallIcon": "icon_small", "largeIcon": "icon_large", "channel": "daily",
       "fireTime": "2025-01-01T18:00:30"},
      {"event": "cancel", "id": 1},
      {"event": "cancel", "id": 99}])"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(NotificationsTest, ScheduleFileHoldsThePendingNotifications) {
  const fs::path file = dir_ / "data" / "notifications.json";
  Notifications notifications(log_, file);
  notifications.RegisterChannel({"daily", "Daily reward", "", NotificationImportance::Default});
  const int first = notifications.Send(Reminder("Reward", {2024, 2, 29, 8, 0, 0}));
  notifications.Send(Reminder("Later", {2024, 3, 1, 8, 0, 0}));
  notifications.Cancel(first);

  json schedule;
  std::ifstream(file) >> schedule;
  EXPECT_EQ(schedule, json::parse(R"([
      {"id": 2, "title": "Later", "text": "Come back!", "smallIcon": "icon_small",
       "largeIcon": "icon_large", "channel": "daily", "fireTime": "2024-03-01T08:00:00"}])"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(NotificationsTest, ProblemsAreLoggedAndTheNotificationStillSent) {
  std::ofstream(dir_ / "file") << "in the way";
  const fs::path file = dir_ / "file" / "notifications.json";
  Notifications notifications(log_, file);
  const int id = notifications.Send(Reminder("Reward", {2024, 1, 1, 8, 0, 0}));

  EXPECT_EQ(notifications.pending().count(id), 1u);
  ASSERT_EQ(log_.lines().size(), 2u);
  EXPECT_EQ(
      log_.lines()[0].text.rfind("NOTIFICATIONS: \"Reward\": sent to the channel \"daily\"", 0), 0u)
      << log_.lines()[0].text;
  EXPECT_EQ(log_.lines()[1].text.rfind("NOTIFICATIONS: " + file.string() + ": cannot write", 0), 0u)
      << log_.lines()[1].text;
}

}  // namespace
}  // namespace zarq
