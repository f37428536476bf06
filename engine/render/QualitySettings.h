#pragma once
// The quality settings the game asks for. Headless, they are only recorded; a desktop backend
// reads them to pace and draw its frames.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/World.h"

namespace zarq {

class QualitySettings : public Service {
 public:
  int targetFrameRate() const { return targetFrameRate_; }
  int vSyncCount() const { return vSyncCount_; }
  const std::string& renderPipeline() const { return renderPipeline_; }
  int masterTextureLimit() const { return masterTextureLimit_; }

  // -1: the platform's default rate.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  // 0: do not wait for the display; n: present every n-th vertical blank.
  void SetVSyncCount(int count) { vSyncCount_ = count; }
  // The name of the active render-pipeline asset; "" for the built-in one.
  void SetRenderPipeline(std::string name) { renderPipeline_ = std::move(name); }
  // 0: full-size textures; n: skip the n largest mip levels.
  void SetMasterTextureLimit(int limit) { masterTextureLimit_ = limit; }

  nlohmann::json ToJson() const;

 private:
  int targetFrameRate_ = -1;
  int vSyncCount_ = 1;
  std::string renderPipeline_;
  int masterTextureLimit_ = 0;
};

}  // namespace zarq
