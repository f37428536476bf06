// A save killed at any moment: a child process saves a changing record in a loop and is killed
// with SIGKILL at random moments; every reopen finds the old record or the new one, whole, and
// no temporary file is left once the store has opened. ZARQ_KILL_ROUNDS sets how many kills:
// 250 keep the test a few seconds long; the full harness is
//   ZARQ_KILL_ROUNDS=1000 build/asan/tests/engine_tests --gtest_filter='KillDuringSave.*'
// (the saves sync to disk, so a thousand take some ten seconds).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;

// The record of save number n: long enough that writing it takes a while, and checkable whole.
std::string RecordOf(int n) {
  return "{\"coinCount\":" + std::to_string(n) + ",\"padding\":\"" + std::string(4096, 'x') +
         "\",\"levelInd\":" + std::to_string(n % 97) + "}";
}

// Tells the parent through `ready` once the store is open, so the kill lands among the saves.
[[noreturn]] void SaveForever(const fs::path& file, int ready) {
  Log log;
  SettingsStore store(log, file);
  const char opened = 1;
  if (::write(ready, &opened, 1) != 1) ::_exit(2);
  for (int n = store.GetInt("saves") + 1;; ++n) {
    store.SetString("GameDatas", RecordOf(n));
    store.SetInt("saves", n);
    store.Flush();
  }
}

int Rounds() {
  const char* rounds = std::getenv("ZARQ_KILL_ROUNDS");
  return rounds && *rounds ? std::atoi(rounds) : 250;
}

TEST(KillDuringSave, EveryReopenHoldsTheOldRecordOrTheNewOneAndNoTemporary) {
  const test::TempDir temp("kill");
  const fs::path& dir = temp.path();
  const fs::path file = dir / "settings.json";
  std::mt19937 random(20);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  int last = 0;
  int killedMidSave = 0;
  for (int round = 0; round < Rounds(); ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(file, ready[1]);
    char opened = 0;
    ASSERT_EQ(::read(ready[0], &opened, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    for (const auto& entry : fs::directory_iterator(dir))
      killedMidSave += entry.path().filename().string().find(".tmp-") != std::string::npos;

    Log log;
    SettingsStore store(log, file);
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
    const int saves = store.GetInt("saves");
    ASSERT_GE(saves, last) << "round " << round;
    if (saves > 0) {
      ASSERT_EQ(store.GetString("GameDatas"), RecordOf(saves)) << "round " << round;
    }
    last = saves;
    for (const auto& entry : fs::directory_iterator(dir))
      ASSERT_EQ(entry.path().filename(), "settings.json") << "round " << round;
  }
  EXPECT_GT(last, 0);
  RecordProperty("saves", last);
  RecordProperty("killedMidSave", killedMidSave);
  std::printf("%d kills, %d saves, %d kills left a temporary file\n", Rounds(), last,
              killedMidSave);
}

}  // namespace
}  // namespace zarq
