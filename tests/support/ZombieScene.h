#pragma once
// A test on the zombie fixture (tests/fixtures/zombies): a started level director with a
// runner, a stage of three static zombies on a walkable ground, a wall, a weapon and two group
// callbacks, and the interface's level-failed screen to count failures by.
#include <algorithm>
#include <string>

#include "engine/platform/Analytics.h"
#include "engine/platform/Haptics.h"
#include "player/ZarqPlayerController.h"
#include "tests/support/DirectorScene.h"
#include "tests/support/Frames.h"
#include "zombies/ZombieController.h"

namespace zarq::test {

class ZombieScene : public DirectorScene {
 protected:
  static constexpr const char* kContent = "LvX/Stage1/Content/";

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartDirector("zombies", "Zombies"));
    RunFrames(*world_, 1);  // the zombies shown by the stage set-up start
    player_ = manager_->_zarqPlayerController.get();
    ASSERT_NE(player_, nullptr);
  }

  // The brain of a zombie of the stage: "Walker", "Boss", "Sneaker".
  ZombieController& Zombie(const std::string& name) const {
    return *Object(std::string(kContent) + name + "/Body").GetComponent<ZombieController>();
  }
  SceneObject& Part(const std::string& zombie, const std::string& path) const {
    return Object(std::string(kContent) + zombie + "/" + path);
  }
  // Puts the runner somewhere in the ground plane, at a height.
  void RunnerAt(Vec3 position) const { player_->object().transform().SetPosition(position); }
  void FirstInput() const { manager_->_playerInput = true; }

  int LevelFailures() const {
    const auto& events = world_->service<Analytics>().events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& event) {
      return event["event"] == "gameFinished" && event["completed"] == false;
    }));
  }
  // Haptics of an intensity and sharpness that last no time.
  int Transients(float intensity, float sharpness) const {
    const auto& requests = world_->service<Haptics>().requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
      return r.kind == HapticRequest::Kind::Transient && r.intensity == intensity &&
             r.sharpness == sharpness;
    }));
  }

  ZarqPlayerController* player_ = nullptr;
};

}  // namespace zarq::test
