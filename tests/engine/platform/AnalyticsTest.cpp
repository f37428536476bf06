/*
 * Checks that game events are kept in memory as JSON objects and, when a path is given, also
 * appended to a file with one object per line. A Time passed in adds a "time" field to each event;
 * with a null one the field is left out. The fixture gives every test its own temporary directory
 * and a Log, which is where a failed write has to show up.
 */
#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AnalyticsTest : public ::testing::Test {
 protected:
  static std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TempDir temp_{"analytics"};
  // Initialised from temp_, so it must stay declared after it.
  const fs::path dir_ = temp_.path();
  Log log_;
};

TEST_F(AnalyticsTest, RecordsEventsInOrderWithTheGameTime) {
  Time time;
  Analytics analytics(log_, &time);
  analytics.Initialize();
  time.BeginFrame(0.25);
  analytics.SetCustomUserId("player-1");
  analytics.GameStarted("7");
  time.SetTimeScale(2.0f);
  // At double speed this quarter second counts as 0.5, so the game time goes from 0.25 to 0.75.
  time.BeginFrame(0.25);
  analytics.GameFinished(true, 12);
  analytics.GameFinished(false, 0);

  EXPECT_EQ(analytics.ToJson(), json::parse(R"([
      {"event": "initialize", "time": 0.0},
      {"event": "userId", "id": "player-1", "time": 0.25},
      {"event": "gameStarted", "level": "7", "time": 0.25},
      {"event": "gameFinished", "completed": true, "score": 12, "time": 0.75},
      {"event": "gameFinished", "completed": false, "score": 0, "time": 0.75}])"));
  EXPECT_EQ(analytics.events().size(), 5u);
}

TEST_F(AnalyticsTest, AppendsEachEventAsOneLineAfterEarlierSessions) {
  // Nothing here creates the "data" directory, so the record has to make it before its first
  // write.
  const fs::path file = dir_ / "data" / "analytics.jsonl";
  {
    // The inner scope ends the first session before the second opens the same file, so its line
    // survives only if opening does not truncate.
    Analytics earlier(log_, nullptr, file);
    earlier.Initialize();
  }
  Analytics analytics(log_, nullptr, file);
  analytics.GameStarted("2");
  analytics.GameFinished(false, 3);

  json written = json::array();
  // Parsed line by line, since the file as a whole is not one JSON document.
  for (const std::string& line : ReadLines(file)) written.push_back(json::parse(line));
  EXPECT_EQ(written, json::parse(R"([
      {"event": "initialize"},
      {"event": "gameStarted", "level": "2"},
      {"event": "gameFinished", "completed": false, "score": 3}])"));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(AnalyticsTest, UnwritableRecordIsLoggedOnceAndEventsAreStillKept) {
  // A regular file stands where the directory is needed, which fails even for a user whom
  // permissions would not stop.
  std::ofstream(dir_ / "file") << "in the way";
  const fs::path file = dir_ / "file" / "analytics.jsonl";
  Analytics analytics(log_, nullptr, file);
  analytics.Initialize();
  analytics.GameStarted("1");

  ASSERT_EQ(log_.lines().size(), 1u);
  // Searching backwards from position 0 makes this a prefix test, leaving the system's error text
  // open.
  EXPECT_EQ(log_.lines()[0].text.rfind("ANALYTICS: " + file.string() + ": ", 0), 0u);
  EXPECT_EQ(analytics.events().size(), 2u);
}

}  // namespace
}  // namespace zarq
