// The shipped zombie level played through the sim as a new player would: run at the first
// zombie with the bat and it goes down, the level goes on to its end; run into its reach and it
// stops, eats the runner and the level fails once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/Platform.h"
#include "app/Sim.h"
#include "tests/support/ScriptedSim.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

using Json = nlohmann::ordered_json;

// The level's playthrough `name` (the run up to the zombies steered clear of its hazards, into
// the lane the script picks), on a save that has reached the zombie level, eighth in the order
// after the four wardrobe levels and three runner levels.
Json PlayTheZombieLevel(const std::string& name, double seconds) {
  test::TempDir data("zombie-level");
  const Json record = {{"levelInd", 8},   {"lastPlayedLevelInd", 8}, {"randomizeLevel", false},
                       {"soundOn", true}, {"haptic", true},          {"music", true}};
  test::WriteFile(data.path() / "settings.json",
                  Json({{"GameDatas", {{"type", "string"}, {"value", record.dump()}}}}).dump());
  SimOptions options = test::ShippedSim();
  options.platform.dataDir = data.path();
  options.seconds = seconds;
  options.watch = {"GameManager.levelFinished", "ZarqPlayerController.gameEnded",
                   "Lv4/Stage1/Content/Walker/Body#ZombieController._zombieState"};
  std::ifstream script(std::filesystem::path(ZARQ_TEST_FIXTURES).parent_path() / "playthroughs" /
                       (name + ".jsonl"));
  EXPECT_TRUE(script) << name;
  return test::RunScripted(std::move(options), script);
}

int Finished(const Json& report, bool completed) {
  int count = 0;
  for (const auto& event : report["analytics"])
    count += event["event"] == "gameFinished" && event["completed"] == completed;
  return count;
}

TEST(ZombieLevelSimTest, TheBatKnocksTheFirstZombieDownAndTheLevelRunsToItsEnd) {
  const Json report = PlayTheZombieLevel("Lv4.finish", 55.0);
  EXPECT_EQ(report["watch"]["Lv4/Stage1/Content/Walker/Body#ZombieController._zombieState"],
            "Death");
  EXPECT_EQ(report["watch"]["ZarqPlayerController.gameEnded"], false);
  EXPECT_EQ(report["watch"]["GameManager.levelFinished"], true);
  EXPECT_EQ(Finished(report, true), 1);
  EXPECT_EQ(Finished(report, false), 0);
}

TEST(ZombieLevelSimTest, AZombieThatReachesTheRunnerEatsItAndTheLevelFailsOnce) {
  const Json report = PlayTheZombieLevel("Lv4.eaten", 40.0);
  EXPECT_EQ(report["watch"]["Lv4/Stage1/Content/Walker/Body#ZombieController._zombieState"],
            "Attack");
  EXPECT_EQ(report["watch"]["ZarqPlayerController.gameEnded"], true);
  EXPECT_EQ(Finished(report, false), 1);
  EXPECT_EQ(Finished(report, true), 0);
}

}  // namespace
}  // namespace zarq
