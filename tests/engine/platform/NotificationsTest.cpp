/*
 * Follows notifications from sending to cancelling, first in memory, through the event list and
 * the pending map, then through a schedule file that carries the pending ones and the next id over
 * to a later launch. A launch is played by building another Notifications on the same path,
 * sometimes while the previous one still exists, so each change has to be on disk as soon as its
 * call returns. The fixture's log is shared by all instances of a test, and an empty log at the
 * end shows that none of them complained.
 */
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
  // The channel is fixed to "daily". A test that expects an empty log has to register that channel
  // before sending, because a send to an unregistered one is logged.
  static Notification Reminder(std::string title, LocalDateTime fireTime) {
    return {std::move(title), "Come back!", "icon_small", "icon_large", "daily", fireTime};
  }

  test::TempDir temp_{"notifications"};
  // Initialised from temp_, so it has to stay declared after it.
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
  // An id that was never handed out: the cancel is still recorded as an event, but it changes
  // nothing pending and logs nothing.
  notifications.Cancel(99);

  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  ASSERT_EQ(notifications.pending().size(), 1u);
  EXPECT_EQ(notifications.pending().begin()->first, 2);
  // Compared as parsed JSON, so the order of keys inside an object is free while the order of
  // events counts. Times are zero-padded and carry no zone: {2024, 12, 31, 9, 5, 0} becomes
  // 2024-12-31T09:05:00.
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
  // Nothing here creates "data", so the first write has to.
  const fs::path file = dir_ / "data" / "notifications.json";
  Notifications notifications(log_, file);
  notifications.RegisterChannel({"daily", "Daily reward", "", NotificationImportance::Default});
  const int first = notifications.Send(Reminder("Reward", {2024, 2, 29, 8, 0, 0}));
  notifications.Send(Reminder("Later", {2024, 3, 1, 8, 0, 0}));
  notifications.Cancel(first);

  json schedule;
  // Read while notifications is still alive, so the calls themselves must have written the file,
  // not the destructor.
  std::ifstream(file) >> schedule;
  // Two sends used ids 1 and 2, so nextId is 3 although only one entry is left.
  EXPECT_EQ(schedule, json::parse(R"({"nextId": 3, "pending": [
      {"id": 2, "title": "Later", "text": "Come back!", "smallIcon": "icon_small",
       "largeIcon": "icon_large", "channel": "daily", "fireTime": "2024-03-01T08:00:00"}]})"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(NotificationsTest, TheNextLaunchReadsTheScheduleBackAndItsIdsGoOn) {
  const fs::path file = dir_ / "notifications.json";
  int ids[3] = {};
  {
    Notifications first(log_, file);
    first.RegisterChannel({"daily", "Daily reward", "", NotificationImportance::Default});
    // The ids become 1, 2 and 3.
    for (int& id : ids) id = first.Send(Reminder("Reward", {2024, 2, 29, 8, 0, 0}));
  }
  Notifications second(log_, file);
  second.RegisterChannel({"daily", "Daily reward", "", NotificationImportance::Default});
  EXPECT_EQ(second.pending().size(), 3u);
  for (int id : ids) second.Cancel(id);
  EXPECT_TRUE(second.pending().empty());
  // Nothing is pending at this point, so 4 can only come from the next id, not from the largest id
  // still in the list.
  EXPECT_EQ(second.Send(Reminder("Again", {2024, 3, 1, 8, 0, 0})), 4);

  // Nothing pending is left of the first launch, and the ids still do not start again.
  Notifications third(log_, file);
  ASSERT_EQ(third.pending().size(), 1u);
  EXPECT_EQ(third.pending().begin()->second.title, "Again");
  // Empties the schedule again, so that the fourth launch has nothing but the stored next id to go
  // on when it answers 5.
  third.Cancel(4);
  Notifications fourth(log_, file);
  fourth.RegisterChannel({"daily", "Daily reward", "", NotificationImportance::Default});
  EXPECT_EQ(fourth.Send(Reminder("Later", {2024, 3, 2, 8, 0, 0})), 5);
  EXPECT_TRUE(log_.lines().empty()) << log_.lines().front().text;
}

TEST_F(NotificationsTest, AnOlderOrDamagedScheduleLoadsWhatItCan) {
  // nextId is the id the first send after loading must get, and logged tells whether loading
  // itself has to complain.
  struct Case {
    const char* what;
    const char* text;
    std::size_t pending;
    int nextId;
    bool logged;
  };
  // The plain list stores no next id, so it is taken from the largest one found: 7 + 1 = 8. Where
  // nextId is stored it wins, so the damaged case gives 12 although 7 is the only entry that
  // loads.
  const Case cases[] = {
      {"the older plain list", R"([{"id": 7, "title": "T", "text": "x", "smallIcon": "",
          "largeIcon": "", "channel": "daily", "fireTime": "2024-03-01T08:00:00"}])",
       1, 8, false},
      {"one entry damaged", R"({"nextId": 12, "pending": [
          {"id": 7, "title": "T", "text": "x", "smallIcon": "", "largeIcon": "",
           "channel": "daily", "fireTime": "2024-03-01T08:00:00"},
          {"id": 8, "title": 5}, {"id": 9, "title": "T", "text": "x", "smallIcon": "",
           "largeIcon": "", "channel": "daily", "fireTime": "not a time"}]})",
       1, 12, true},
      {"not JSON", "{\"nextId\": 3, ", 0, 1, true},
      {"the largest id", R"({"nextId": 2147483647, "pending": []})", 0, 2147483647, false},
  };
  const fs::path file = dir_ / "notifications.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before it is loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    log_.Clear();
    Notifications notifications(log_, file);
    EXPECT_EQ(notifications.pending().size(), c.pending);
    // Has to come before the send below, which logs a line of its own because no channel is
    // registered here.
    EXPECT_EQ(log_.lines().empty(), !c.logged);
    EXPECT_EQ(notifications.Send(Reminder("New", {2024, 3, 1, 8, 0, 0})), c.nextId);
  }
  // After the largest id the ids start again at 1.
  EXPECT_EQ(Notifications(log_, file).Send(Reminder("New", {2024, 3, 1, 8, 0, 0})), 1);
}

TEST_F(NotificationsTest, ProblemsAreLoggedAndTheNotificationStillSent) {
  // A plain file where a directory is needed makes the write fail whatever the user's permissions,
  // even for root.
  std::ofstream(dir_ / "file") << "in the way";
  const fs::path file = dir_ / "file" / "notifications.json";
  Notifications notifications(log_, file);
  const int id = notifications.Send(Reminder("Reward", {2024, 1, 1, 8, 0, 0}));

  EXPECT_EQ(notifications.pending().count(id), 1u);
  ASSERT_EQ(log_.lines().size(), 2u);
  // rfind with position 0 returns 0 only when the text starts with the given words, so the rest of
  // the message stays free to change.
  EXPECT_EQ(
      log_.lines()[0].text.rfind("NOTIFICATIONS: \"Reward\": sent to the channel \"daily\"", 0), 0u)
      << log_.lines()[0].text;
  EXPECT_EQ(log_.lines()[1].text.rfind("NOTIFICATIONS: " + file.string() + ": cannot write", 0), 0u)
      << log_.lines()[1].text;
}

}  // namespace
}  // namespace zarq
