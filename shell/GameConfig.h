/*
 * Defines the configuration asset and the records inside it, with defaults for fields the content
 * does not set. SplashManager takes the publisher and a splash pipeline from it, QualityManager a
 * gameplay pipeline, and StartOperations the starting coins and gems.
 */
#pragma once
// The read-only configuration of the game, with the tunable numbers and the quiz content.
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"
#include "engine/render/RenderPipeline.h"

namespace zarq {

// The numbers are what content refers to, so existing ones must keep their meaning; SplashManager
// also tests for values outside 0 to 3.
enum class Publisher { NoPublisher = 0, Orvane = 1, Pelmo = 2, Tessark = 3 };
ZARQ_OPEN_ENUM(Publisher, {"NoPublisher", 0}, {"Orvane", 1}, {"Pelmo", 2}, {"Tessark", 3});

enum class GamePlayJoysticMode { Drag = 0, Swipe = 1, Custom = 2 };
ZARQ_ENUM(GamePlayJoysticMode, {"Drag", 0}, {"Swipe", 1}, {"Custom", 2});

struct DynamicConfig {
  // Copied into the player record with first-run values, so a later change does not touch a saved
  // balance.
  int startCoinCount = 0;
  int startGemCount = 0;
  int LevelCompletedCC = 0;
  int LevelCompletedGC = 0;
  int LevelFailedCC = 0;
  int LevelFailedGC = 0;
  static void Describe(RecordBuilder<DynamicConfig>& record);
};

struct Question {
  std::string question;
  std::string option1;
  std::string option2;
  int trueOption = 0;  // 0: option1 is right, 1: option2
  static void Describe(RecordBuilder<Question>& record);
};

struct Country {
  std::string name;
  std::vector<Question> questions;
  static void Describe(RecordBuilder<Country>& record);
};

class GameConfig : public Asset {
 public:
  Publisher publisher = Publisher::NoPublisher;
  GamePlayJoysticMode gamePlayJoysticMode = GamePlayJoysticMode::Swipe;
  std::vector<AssetRef<RenderPipelineAsset>> splashRPs;
  std::vector<AssetRef<RenderPipelineAsset>> gamePlayRPs;
  // Kept by the content check between 1 and the size of levelOrder less one, but at least 1.
  int minRandomLevelStart = 1;
  std::vector<int> levelOrder;
  DynamicConfig dynamicConfig;
  std::vector<Country> countries;

  static void Describe(RecordBuilder<GameConfig>& record);
};

}  // namespace zarq
