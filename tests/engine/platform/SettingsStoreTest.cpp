/*
 * Saves settings through one store and reads them back through another on the same file, since
 * only a second store shows what reached the disk. Damage is handled at two levels: a file that
 * cannot be read as a whole is moved aside and the store starts empty, while a single bad entry is
 * skipped, logged and written back unchanged by the next flush. Opening also clears temporaries
 * left by dead saves, and a failed flush must leave the old contents and no temporary. The tests
 * share the fixture's log across stores, so those that count lines clear it between cases.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;
using test::ReadText;

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Binary mode keeps the bytes as given. An existing file is replaced, and the directory must
  // already exist.
  static void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  // The mask keeps the set-id and sticky bits as well, so a comparison with 0600 fails if one of
  // them is set. A failed stat is reported and gives 0, as info starts zeroed.
  static unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
  }

  test::TempDir temp_{"settings"};  // a test may take its write permission away
  const fs::path dir_ = temp_.path();
  Log log_;
};

// Comparing with == would not do: it takes 0.0 and -0.0 for equal and never finds a NaN equal to
// itself.
bool SameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsExactlyThroughTheFile) {
  using Limits = std::numeric_limits<float>;
  // Includes a float whose shortest decimal, read as a double, rounds to the wrong float.
  const float floats[] = {0.8f,
                          -0.0f,
                          Limits::denorm_min(),
                          Limits::max(),
                          7.038531e-26f,
                          -1234.5678f,
                          Limits::infinity(),
                          -Limits::infinity(),
                          Limits::quiet_NaN()};
  const fs::path file = dir_ / "settings.json";
  {
    SettingsStore store(log_, file);
    // Two bytes of UTF-8 plus quotes, a newline and a tab, which JSON has to escape and restore.
    store.SetString("name", "Zo\xc3\xab \"the\" runner\n\ttab");
    store.SetString("empty", "");
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetInt("one", 1);
    store.SetFloat("whole", 1.0f);
    for (std::size_t i = 0; i < std::size(floats); ++i)
      store.SetFloat("float" + std::to_string(i), floats[i]);
    // Set and deleted before the same flush, so the key must not reach the file at all.
    store.SetInt("deleted", 5);
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Flush());
  }

  SettingsStore loaded(log_, file);
  EXPECT_EQ(loaded.GetString("name"), "Zo\xc3\xab \"the\" runner\n\ttab");
  EXPECT_TRUE(loaded.HasKey("empty"));
  // A stored empty string is a value, so the fallback is not used.
  EXPECT_EQ(loaded.GetString("empty", "fallback"), "");
  EXPECT_EQ(loaded.GetInt("min"), INT_MIN);
  EXPECT_EQ(loaded.GetInt("max"), INT_MAX);
  for (std::size_t i = 0; i < std::size(floats); ++i)
    EXPECT_TRUE(SameBits(loaded.GetFloat("float" + std::to_string(i)), floats[i]))
        << floats[i] << " came back as " << loaded.GetFloat("float" + std::to_string(i));
  // Each value keeps its type: 1 and 1.0 are not interchangeable.
  EXPECT_EQ(loaded.GetFloat("one", -1.0f), -1.0f);
  EXPECT_EQ(loaded.GetInt("one", -1), 1);
  EXPECT_EQ(loaded.GetInt("whole", -1), -1);
  EXPECT_EQ(loaded.GetFloat("whole", -1.0f), 1.0f);
  EXPECT_EQ(loaded.GetString("one", "fallback"), "fallback");
  EXPECT_FALSE(loaded.HasKey("deleted"));
  EXPECT_TRUE(log_.lines().empty());
}

// The values are chosen for how they print. Widened to a double, 0.8f is about 0.800000012, yet
// the report must say 0.8, and a float zero must print as 0.0 so that it does not look like an
// int.
TEST_F(SettingsStoreTest, ReportListsSortedKeysWithTheirPlainValues) {
  SettingsStore store(log_);
  store.SetString("name", "ann");
  store.SetFloat("volume", 0.8f);
  store.SetInt("level", 7);
  store.SetFloat("zero", 0.0f);
  EXPECT_EQ(store.ToJson().dump(), R"({"level":7,"name":"ann","volume":0.8,"zero":0.0})");
  EXPECT_TRUE(store.Flush());  // in memory: nowhere to write, nothing to fail
}

TEST_F(SettingsStoreTest, MissingFileIsAnEmptyStoreAndFlushCreatesPrivateFiles) {
  const fs::path data = dir_ / "data" / "zarq";
  SettingsStore store(log_, data / "settings.json");
  EXPECT_FALSE(store.HasKey("level"));
  EXPECT_FALSE(fs::exists(data));  // opening alone writes nothing

  store.SetInt("level", 3);
  ASSERT_TRUE(store.Flush());
  // Both missing levels are created, and each must be closed to other users, not just the
  // innermost.
  EXPECT_EQ(Mode(dir_ / "data"), 0700u);
  EXPECT_EQ(Mode(data), 0700u);
  EXPECT_EQ(Mode(data / "settings.json"), 0600u);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsStoreTest, FlushMakesAnOpenFileOfOthersPrivate) {
  const fs::path file = dir_ / "settings.json";
  // The form of the file: each key holds an object with its type and its value.
  WriteText(file, R"({"level": {"type": "int", "value": 2}})");
  // This is mode 0644, readable by everyone.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  SettingsStore store(log_, file);
  EXPECT_EQ(store.GetInt("level"), 2);
  // Nothing was set since opening, and the file must still end up private.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(Mode(file), 0600u);
}

TEST_F(SettingsStoreTest, MalformedFileIsKeptAsideWithoutLoggingItsContents) {
  // Balanced and valid JSON, but nested 600 deep, which the store must refuse like broken text.
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  // An empty file counts as malformed, and so does valid JSON whose top level is not an object.
  const char* malformed[] = {
      "",
      "{\"token\": {\"type\": \"string\", \"value\": \"hunter2\"",  // cut short
      "[\"hunter2\"]",
      deep.c_str(),
  };
  const fs::path file = dir_ / "settings.json";
  for (const char* text : malformed) {
    SCOPED_TRACE(text);
    WriteText(file, text);
    log_.Clear();
    SettingsStore store(log_, file);

    EXPECT_FALSE(store.HasKey("token"));
    // The bad file has left its name by the time the constructor returns, so a later flush cannot
    // overwrite it.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadText(dir_ / "settings.json.corrupt-1"), text);
    ASSERT_EQ(log_.lines().size(), 1u);
    const std::string& line = log_.lines()[0].text;
    EXPECT_EQ(line.rfind("SETTINGS: " + file.string() + ": unreadable", 0), 0u) << line;
    EXPECT_NE(line.find("kept aside as " + file.string() + ".corrupt-1"), std::string::npos)
        << line;
    // The log may name the files but never quote what was in them, as a setting can be a secret.
    EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
    // Frees the name, so that the next case is kept as corrupt-1 again and not as corrupt-2.
    fs::remove(dir_ / "settings.json.corrupt-1");
  }
}

TEST_F(SettingsStoreTest, AnUnreadableEntryCostsOnlyItselfAndStaysInTheFile) {
  // Each entry breaks the form in one way: no object, no type, an unknown type, a value of the
  // wrong kind, a value out of range, or no value. 2147483648 is one more than an int holds,
  // -2147483649 one less, and 1e39 lies beyond the largest float, about 3.4e38.
  const char* entries[] = {
      R"("hunter2")",
      R"({"value": "hunter2"})",
      R"({"type": "secret", "value": "hunter2"})",
      R"({"type": "string", "value": 7})",
      R"({"type": "int", "value": 1.5})",
      R"({"type": "int", "value": 2147483648})",
      R"({"type": "int", "value": -2147483649})",
      R"({"type": "float", "value": 1e39})",
      R"({"type": "float", "value": "hunter2"})",
      R"({"type": "int"})",
  };
  const fs::path file = dir_ / "settings.json";
  for (const char* entry : entries) {
    SCOPED_TRACE(entry);
    const std::string text = std::string(R"({"coins": {"type": "int", "value": 500},
        "id": {"type": "string", "value": "abc"}, "token": )") +
                             entry + "}";
    WriteText(file, text);
    log_.Clear();
    {
      SettingsStore store(log_, file);
      EXPECT_EQ(store.GetInt("coins"), 500);
      EXPECT_EQ(store.GetString("id"), "abc");
      EXPECT_FALSE(store.HasKey("token"));
      ASSERT_EQ(log_.lines().size(), 1u);
      const std::string& line = log_.lines()[0].text;
      // The whole line is compared, so it is certain that the key is named and the value is not.
      EXPECT_EQ(line,
                "SETTINGS: " + file.string() +
                    ": \"token\" is not a string, int or float entry; kept in the file unread");
      EXPECT_FALSE(fs::exists(dir_ / "settings.json.corrupt-1"));
      // Changing another key forces a real rewrite of the file, which must carry the unread entry
      // along.
      store.SetInt("coins", 501);
      ASSERT_TRUE(store.Flush());
    }
    const auto saved = nlohmann::json::parse(ReadText(file));
    // Compared as parsed JSON: spacing may change, but the entry's keys, values and types may not.
    EXPECT_EQ(saved["token"], nlohmann::json::parse(entry));
    EXPECT_EQ(saved["coins"]["value"], 501);

    // Setting the key at last replaces the entry.
    SettingsStore store(log_, file);
    store.SetString("token", "new");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(SettingsStore(log_, file).GetString("token"), "new");
  }
}

// A repeated key is not damage: the file stays in place, the later value wins, and the log gives
// the path of the repeat, also inside an entry.
TEST_F(SettingsStoreTest, AKeyGivenTwiceKeepsTheLastAndTheRestLoads) {
  const fs::path file = dir_ / "settings.json";
  WriteText(file, R"({"coins": {"type": "int", "value": 5}, "coins": {"type": "int", "value": 7},
                      "id": {"type": "string", "value": "abc", "value": "abd"}})");
  SettingsStore store(log_, file);
  EXPECT_EQ(store.GetInt("coins"), 7);
  EXPECT_EQ(store.GetString("id"), "abd");
  EXPECT_TRUE(log_.Contains("the key /coins is given twice; the last one is kept"));
  EXPECT_TRUE(log_.Contains("the key /id/value is given twice"));
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(SettingsStoreTest, OpeningRemovesTemporariesOfInterruptedSaves) {
  const fs::path file = dir_ / "settings.json";
  WriteText(file, R"({"coins": {"type": "int", "value": 5}})");
  // A process id that is surely not running: the largest the kernel could hand out, and more.
  const std::string gone = std::to_string(INT_MAX);
  // The parent is another process that runs beside this test, so its temporary has to be taken for
  // a save under way and left alone.
  const std::string alive = std::to_string(::getppid());
  const std::string self = std::to_string(::getpid());
  // Names with this process's own id go too: a store that is only just opening has no save of its
  // own under way there, whatever form the last part has. A name without a process id counts as a
  // leftover as well.
  for (const std::string& name : std::vector<std::string>{
           "settings.json.tmp-" + gone + "-0", "settings.json.tmp-" + self + "-99",
           "settings.json.tmp-" + self + "-00c0ffee00c0ffee", "settings.json.tmp-junk"})
    WriteText(dir_ / name, "{\"half");
  WriteText(dir_ / ("settings.json.tmp-" + alive + "-1"), "another game saving right now");
  // Belongs to another settings file in the same directory, so even a dead process id does not
  // make it ours to remove.
  WriteText(dir_ / ("other.json.tmp-" + gone + "-1"), "not ours");

  SettingsStore store(log_, file);
  EXPECT_EQ(store.GetInt("coins"), 5);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_))
    left.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"other.json.tmp-" + gone + "-1", "settings.json",
                                            "settings.json.tmp-" + alive + "-1"}));
}

TEST_F(SettingsStoreTest, LeftoversUnderTheSameProcessIdNeverBlockASave) {
  // A container's first process always has id 1: every crash leaves a name of that id.
  const fs::path file = dir_ / "settings.json";
  SettingsStore store(log_, file);
  // Written after the store opened, so the clearing at opening cannot have removed them: the flush
  // itself has to find a name that is not taken.
  for (int n = 0; n < 300; ++n)
    WriteText(dir_ / ("settings.json.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n)),
              "");
  store.SetInt("coins", 1);
  EXPECT_TRUE(store.Flush()) << (log_.lines().empty() ? "" : log_.lines().back().text);
  EXPECT_EQ(SettingsStore(log_, file).GetInt("coins"), 1);
}

TEST_F(SettingsStoreTest, AKeptCopyIsNeverOverwritten) {
  const fs::path file = dir_ / "settings.json";
  WriteText(file, "first {");
  // Opened and dropped at once: the constructor alone moves the file aside, without any flush.
  SettingsStore(log_, file);
  WriteText(file, "second {");
  SettingsStore store(log_, file);

  EXPECT_EQ(ReadText(dir_ / "settings.json.corrupt-1"), "first {");
  EXPECT_EQ(ReadText(dir_ / "settings.json.corrupt-2"), "second {");
  EXPECT_TRUE(log_.Contains("kept aside as " + file.string() + ".corrupt-2"));
  // The game goes on with a fresh file beside the kept copies.
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore(log_, file).GetInt("level"), 1);
  EXPECT_EQ(ReadText(dir_ / "settings.json.corrupt-1"), "first {");
}

TEST_F(SettingsStoreTest, FlushIntoAnUnwritableDirectoryFailsAndKeepsTheOldFile) {
  const fs::path data = dir_ / "data";
  const fs::path file = data / "settings.json";
  SettingsStore store(log_, file);
  // This first save succeeds and gives the file that the failing one must leave untouched.
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Flush());
  const std::string old = ReadText(file);

  // Root ignores permission bits, so the flush runs in a child that gives root up.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // Mode 0511: the directory can be entered but not written, so no temporary can be created beside
  // the file.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                            fs::perms::others_exec);
  // The block runs in a child process, so the level of 2 set there never reaches this process's
  // store. The group is given up before the user, because without root it could no longer be
  // changed. The exit code tells what went wrong: 3 for root not given up, 1 for a flush that
  // succeeded, 2 for a missing log line.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
        store.SetInt("level", 2);
        if (store.Flush()) std::_Exit(1);
        std::_Exit(log_.Contains("SETTINGS: " + file.string() + ": not saved") ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");

  EXPECT_EQ(ReadText(file), old);
  EXPECT_EQ(SettingsStore(log_, file).GetInt("level"), 1);
  // One entry is settings.json itself, so a second would be a temporary left by the failed flush.
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
}

TEST_F(SettingsStoreTest, FailedReplaceLeavesNoTemporaryFile) {
  const fs::path file = dir_ / "settings.json";
  SettingsStore store(log_, file);
  // Something that cannot be replaced by a file takes the name after the store opened.
  fs::create_directory(file);
  // With something inside, the test can tell that the directory was left as it was and not removed
  // to make room.
  WriteText(file / "inside", "kept");
  store.SetInt("level", 1);

  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log_.Contains("SETTINGS: " + file.string() + ": not saved"));
  EXPECT_EQ(ReadText(file / "inside"), "kept");
  // Counts the top level only: the directory named settings.json is the one entry allowed.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zarq
