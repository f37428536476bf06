#pragma once
// A render-pipeline asset: which drawing set-up is active is recorded by QualitySettings.
#include "engine/content/Asset.h"
#include "engine/content/FieldCodec.h"

namespace zarq {

class RenderPipelineAsset : public Asset {
 public:
  std::string label;
  static void Describe(RecordBuilder<RenderPipelineAsset>& record) {
    record.Field("label", &RenderPipelineAsset::label);
  }
};

}  // namespace zarq
