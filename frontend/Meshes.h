#pragma once
// The primitive meshes, built once on the CPU: positions and normals, triangles by index.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace zarq {

struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The shape `Renderer` documents for each primitive; empty for None.
MeshData BuildMesh(PrimitiveMesh mesh);

// The unit box with each face split into `cells` x `cells` squares, for a box so large that
// what is worked out at its vertices would be far off in between.
MeshData BuildBox(int cells);

}  // namespace zarq
