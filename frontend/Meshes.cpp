#include "frontend/Meshes.h"

#include <cmath>
#include <numbers>

namespace zarq {
namespace {

constexpr int kSegments = 16;  // around a round shape
constexpr int kRings = 8;      // from pole to pole of a sphere

// A square face split into `cells` x `cells` squares.
void AddFace(MeshData& mesh, Vec3 corner, Vec3 across, Vec3 up, Vec3 normal, int cells) {
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  const auto row = static_cast<std::uint32_t>(cells + 1);
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      const Vec3 at = corner + across * (static_cast<float>(i) / static_cast<float>(cells)) +
                      up * (static_cast<float>(j) / static_cast<float>(cells));
      mesh.vertices.push_back({at, normal});
    }
  for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j)
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
      const std::uint32_t a = base + j * row + i;
      for (std::uint32_t v : {a, a + 1, a + row + 1, a, a + row + 1, a + row})
        mesh.indices.push_back(v);
    }
}

void AddQuad(MeshData& mesh, Vec3 corner, Vec3 across, Vec3 up, Vec3 normal) {
  AddFace(mesh, corner, across, up, normal, 1);
}

// A sphere of `radius` whose two halves are pulled apart by `stretch` along y: a sphere at
// 0, a capsule's rounded ends otherwise.
MeshData Rounded(float radius, float stretch) {
  MeshData mesh;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
    const float y = std::cos(polar);
    const float offset = ring <= kRings / 2 ? stretch : -stretch;
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float around =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
      const Vec3 normal(std::sin(polar) * std::cos(around), y, std::sin(polar) * std::sin(around));
      mesh.vertices.push_back({normal * radius + Vec3(0.0f, offset, 0.0f), normal});
    }
  }
  const std::uint32_t row = kSegments + 1;
  for (std::uint32_t ring = 0; ring < kRings; ++ring)
    for (std::uint32_t segment = 0; segment < kSegments; ++segment) {
      const std::uint32_t a = ring * row + segment;
      const std::uint32_t b = a + row;
      for (std::uint32_t i : {a, b, a + 1, a + 1, b, b + 1}) mesh.indices.push_back(i);
    }
  return mesh;
}

MeshData Cylinder() {
  MeshData mesh;
  const float r = 0.5f;
  for (int segment = 0; segment <= kSegments; ++segment) {
    const float around = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
    const Vec3 normal(std::cos(around), 0.0f, std::sin(around));
    mesh.vertices.push_back({normal * r + Vec3(0, -1, 0), normal});
    mesh.vertices.push_back({normal * r + Vec3(0, 1, 0), normal});
  }
  for (std::uint32_t s = 0; s < kSegments; ++s) {
    const std::uint32_t a = s * 2;
    for (std::uint32_t i : {a, a + 1, a + 2, a + 2, a + 1, a + 3}) mesh.indices.push_back(i);
  }
  for (float y : {-1.0f, 1.0f}) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const Vec3 normal(0.0f, y, 0.0f);
    mesh.vertices.push_back({Vec3(0, y, 0), normal});
    for (int segment = 0; segment <= kSegments; ++segment) {
      const float around =
          2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
      mesh.vertices.push_back({Vec3(std::cos(around) * r, y, std::sin(around) * r), normal});
    }
    for (std::uint32_t s = 0; s < kSegments; ++s)
      for (std::uint32_t i : {centre, centre + 1 + s, centre + 2 + s}) mesh.indices.push_back(i);
  }
  return mesh;
}

}  // namespace

// The top first and the bottom last: a box is mostly seen from above (the ground, a road, a
// table), and its bottom, drawn after its top, then fails the depth test instead of being
// shaded and painted over.
MeshData BuildBox(int cells) {
  MeshData mesh;
  const float h = 0.5f;
  AddFace(mesh, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, cells);
  AddFace(mesh, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}, cells);
  AddFace(mesh, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, cells);
  AddFace(mesh, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, cells);
  AddFace(mesh, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, cells);
  AddFace(mesh, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0}, cells);
  return mesh;
}

MeshData BuildMesh(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::Box:
      return BuildBox(1);
    case PrimitiveMesh::Sphere:
      return Rounded(0.5f, 0.0f);
    case PrimitiveMesh::Cylinder:
      return Cylinder();
    case PrimitiveMesh::Capsule:
      return Rounded(0.5f, 0.5f);
    case PrimitiveMesh::Plane: {
      // A grid rather than one quad: its highlight is worked out at its vertices.
      MeshData plane;
      constexpr int kCells = 10;
      for (int x = 0; x < kCells; ++x)
        for (int z = 0; z < kCells; ++z)
          AddQuad(plane, {-5.0f + static_cast<float>(x), 0, -5.0f + static_cast<float>(z)},
                  {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
      return plane;
    }
    case PrimitiveMesh::Quad: {
      MeshData quad;
      AddQuad(quad, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
      return quad;
    }
    case PrimitiveMesh::None:
      break;
  }
  return {};
}

}  // namespace zarq
