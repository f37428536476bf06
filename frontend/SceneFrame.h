#pragma once
// What one frame of the 3D scene looks like, gathered from the world with no GL in sight:
// the view, the instances of each primitive mesh with their colours, the round shadows, the
// effects' pieces, the light, the fog and the sky. The drawer turns it into GL calls; tests
// read it directly.
#include <array>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

namespace zarq {

struct DrawInstance {
  Mat4 model{1.0f};
  Vec4 color{1.0f};
};

struct DrawView {
  Vec3 position{0.0f};
  Mat4 view{1.0f};
  Mat4 projection{1.0f};
};

struct SceneLabel {
  Vec3 position{0.0f};
  std::string text;
  Color color;
  float fontSize = 36.0f;
};

inline constexpr std::size_t kMeshKinds = 7;  // PrimitiveMesh's values

struct SceneFrame {
  bool hasCamera = false;
  DrawView view;
  std::array<std::vector<DrawInstance>, kMeshKinds> meshes;
  std::vector<DrawInstance> shadows;  // model: the ground disc's pose and radius
  std::vector<SceneLabel> labels;
  Vec3 sunTravel{0.0f, -1.0f, 0.0f};  // the way the sunlight goes, unit length
  Vec3 sunColor{0.0f};                // colour × intensity; black: no sun
  Vec3 ambient{0.5f};
  Fog fog;
  Vec3 skyTop{0.45f, 0.7f, 1.0f};
  Vec3 skyHorizon{0.85f, 0.9f, 0.95f};

  std::size_t instanceCount() const;
};

// Everything shown and active, in hierarchy order; `aspect` is the drawable's width over
// its height.
SceneFrame CollectScene(const World& world, float aspect);

}  // namespace zarq
