#pragma once
// Draws a SceneFrame with OpenGL: the sky's gradient behind everything, every primitive mesh
// instanced in one call per mesh (per-instance pose and colour), lit by the sun and the
// ambient light and faded into the fog, then the soft round shadows on top of the ground.
// Needs a current OpenGL 3.3 core context for its whole life.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/Gl.h"
#include "frontend/Meshes.h"
#include "frontend/SceneFrame.h"
#include "frontend/Window.h"

namespace zarq {

class SceneDrawer {
 public:
  // Empty, with the reason in `error`, when its shaders do not build.
  static std::unique_ptr<SceneDrawer> Create(std::string* error);

  void Draw(const SceneFrame& frame, PixelSize viewport);

 private:
  struct GpuMesh {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer instances;
    GLsizei indexCount = 0;
  };

  SceneDrawer() = default;
  void Upload(GpuMesh& mesh, const MeshData& data);
  void DrawSky(const SceneFrame& frame);
  void DrawInstances(GpuMesh& mesh, const std::vector<DrawInstance>& instances);
  void SetLighting(const SceneFrame& frame, GLuint program);

  GlProgram lit_;
  GlProgram shadow_;
  GlProgram sky_;
  GlVertexArray skyArray_;
  std::array<GpuMesh, kMeshKinds> meshes_;
  GpuMesh shadowDisc_;
  // Kept between frames so sorting the instances allocates nothing once warm.
  std::vector<DrawInstance> sorted_;
  std::vector<std::pair<float, std::size_t>> order_;
};

}  // namespace zarq
