/*
 * Pins the JSON report of the quality settings, first as a new object gives it, then after every
 * setter has been called with a value that differs from the default, so a setter without effect
 * would show.
 */
#include "engine/render/QualitySettings.h"

#include <gtest/gtest.h>

namespace zarq {
namespace {

TEST(QualitySettingsTest, ReportStartsFromThePlatformDefaultsAndFollowsTheSetters) {
  QualitySettings quality;
  EXPECT_EQ(quality.ToJson(), nlohmann::json::parse(R"({"targetFrameRate": -1, "vSyncCount": 1,
      "renderPipeline": "", "masterTextureLimit": 0})"));

  quality.SetTargetFrameRate(60);
  quality.SetVSyncCount(0);
  quality.SetRenderPipeline("Mobile");
  quality.SetMasterTextureLimit(1);
  EXPECT_EQ(quality.ToJson(), nlohmann::json::parse(R"({"targetFrameRate": 60, "vSyncCount": 0,
      "renderPipeline": "Mobile", "masterTextureLimit": 1})"));
}

}  // namespace
}  // namespace zarq
