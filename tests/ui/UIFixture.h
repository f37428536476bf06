#pragma once
// A level of the small interface content set (a 20-level order, failed-level rewards 25 and
// 2), started in test mode, with taps sent through the input as a finger would.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Platform.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/UserInterface.h"
#include "level/GameManager.h"
#include "level/LevelManagerSimple.h"
#include "shell/ZarqPrefab.h"
#include "tests/support/Taps.h"
#include "ui/UIManager.h"

namespace zarq {

class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override { world_ = MakeWorld(Options()); }

  PlatformOptions Options() const {
    PlatformOptions options;
    options.content = std::string(ZARQ_TEST_FIXTURES) + "/ui";
    options.clock = kDefaultSimClock;
    return options;
  }

  GameManager& StartLevel() {
    EXPECT_TRUE(world_->service<Scenes>().LoadNow("Level"));
    Step(1.0 / 60.0);
    return Level();
  }

  void Step(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) world_->Step(1.0 / 60.0);
  }

  // Taps the centre of a control, failing the test when a finger could not.
  void Press(const std::string& path) { test::Tap(*world_, "ZarqPrefab/GameUI/" + path); }

  bool Shown(const std::string& path) const {
    SceneObject* object = world_->FindByPath("ZarqPrefab/GameUI/" + path);
    return object && object->shownInHierarchy();
  }
  std::string Text(const std::string& path) const {
    SceneObject* object = world_->FindByPath("ZarqPrefab/GameUI/" + path);
    const UIText* text = object ? object->GetComponent<UIText>() : nullptr;
    return text ? text->text : "<none>";
  }

  int HapticsOf(HapticType type) const {
    int count = 0;
    for (const HapticRequest& request : world_->service<Haptics>().requests())
      count += request.type == type ? 1 : 0;
    return count;
  }
  // The record as the store holds it now.
  nlohmann::json Saved() const {
    const std::string text = world_->service<SettingsStore>().GetString("GameDatas", "{}");
    return nlohmann::json::parse(text);
  }

  GameManager& Level() const { return *world_->FindFirst<GameManager>(); }
  LevelManagerSimple& LevelData() const { return *world_->FindFirst<LevelManagerSimple>(); }
  ZarqPrefab& Root() const { return *world_->FindFirst<ZarqPrefab>(); }
  GameDatas& Data() const { return *Root().gameData; }
  UIManager& UI() const { return *world_->FindFirst<UIManager>(); }

  std::unique_ptr<World> world_;
};

}  // namespace zarq
