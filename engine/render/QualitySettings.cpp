/*
 * Reports the current settings as JSON; an object nobody has changed gives -1, 1, "" and 0.
 */
#include "engine/render/QualitySettings.h"

namespace zarq {

nlohmann::json QualitySettings::ToJson() const {
  return {{"targetFrameRate", targetFrameRate_},
          {"vSyncCount", vSyncCount_},
          {"renderPipeline", renderPipeline_},
          {"masterTextureLimit", masterTextureLimit_}};
}

}  // namespace zarq
