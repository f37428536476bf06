#pragma once
// How the scene around the objects looks: the sky's material, the fog and the ambient light
// that reaches every surface the sun does not. One per world; the report records the sky and
// the fog.
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace zarq {

struct Fog {
  bool enabled = false;
  Color color{0.5f, 0.5f, 0.5f, 1.0f};
  float start = 0.0f;  // metres from the camera where it begins
  float end = 300.0f;  // and where it hides everything
  float density = 0.01f;
  static void Describe(RecordBuilder<Fog>& record);
};

class RenderSettings : public Service {
 public:
  AssetRef<Material> sky;
  Fog fog;
  Color ambient{0.45f, 0.47f, 0.55f, 1.0f};

  void SetSky(const AssetRef<Material>& material) { sky = material; }

  void AddToReport(nlohmann::ordered_json& report) const override;
};

}  // namespace zarq
