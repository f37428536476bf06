/*
 * Names the fog's fields for content and writes the sky and the fog, each through its codec, under
 * "render" in the report.
 */
#include "engine/render/RenderSettings.h"

namespace zarq {

void Fog::Describe(RecordBuilder<Fog>& record) {
  record.Field("enabled", &Fog::enabled)
      .Field("color", &Fog::color)
      .Field("start", &Fog::start)
      .Field("end", &Fog::end)
      .Field("density", &Fog::density);
}

void RenderSettings::AddToReport(nlohmann::ordered_json& report) const {
  report["render"] = {{"sky", Codec<AssetRef<Material>>::Write(sky)},
                      {"fog", Codec<Fog>::Write(fog)}};
}

}  // namespace zarq
