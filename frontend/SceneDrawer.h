#pragma once
// Draws a SceneFrame with OpenGL: the sky's gradient behind everything, every primitive mesh
// instanced in one call per mesh (per-instance pose and colour), lit by the sun and the
// ambient light and faded into the fog, then the soft round shadows on top of the ground.
// Needs a current OpenGL 3.3 core context for its whole life.
#include <array>
#include <memory>
#include <string>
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

  // One mesh's instances in drawing order, split by size. Kept between frames so sorting
  // them allocates nothing once warm.
  struct Sorted {
    struct Entry {
      float key = 0.0f;  // small: the depth of the nearest part; large: the size
      bool large = false;
      std::size_t index = 0;
    };
    std::vector<Entry> order;
    std::vector<DrawInstance> small;
    std::vector<DrawInstance> large;
  };
  SceneDrawer() = default;
  void Upload(GpuMesh& mesh, const MeshData& data);
  void DrawSky(const SceneFrame& frame, PixelSize viewport);
  void DrawInstances(GpuMesh& mesh, const std::vector<DrawInstance>& instances);
  void SortInstances(const SceneFrame& frame);
  void DrawOpaque(bool large);
  void SetLighting(const SceneFrame& frame, GLuint program);

  GlProgram lit_;       // fog per pixel, for the large shapes but boxes
  GlProgram litSmall_;  // fog per vertex
  GlProgram shadow_;
  GlProgram sky_;
  GlVertexArray skyArray_;
  std::array<GpuMesh, kMeshKinds> meshes_;
  GpuMesh largeBox_;
  GpuMesh shadowDisc_;
  std::array<Sorted, kMeshKinds> sorted_;
};

}  // namespace zarq
