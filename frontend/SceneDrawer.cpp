#include "frontend/SceneDrawer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <utility>

#include "frontend/Meshes.h"
#include "frontend/SkyRegion.h"

namespace zarq {
namespace {

// The primitives are small on the screen and the rasteriser may be the CPU: the light is
// worked out per vertex, so each fragment at most fades its colour into the fog. Flat faces
// come out the same as per pixel (their normal is constant) and the round shapes have enough
// vertices for the shading to stay smooth. Shapes up to a dozen units take their fog per
// vertex too (FOG_PER_VERTEX), and so do large boxes (the ground, a long road), drawn split
// into cells; across the other large ones a distance taken at the corners is far from the one in
// between, so theirs stays per pixel.
constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uSunTravel;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // Scales are mostly uniform; the inverse-transpose is not worth a matrix per vertex.
  vNormal = mat3(model) * aNormal;
  vec3 n = normalize(vNormal);
  // Wrapped light keeps the shaded side readable, as a phone game's toon look does.
  float facing = dot(n, -uSunTravel);
  float diffuse = clamp(facing * 0.7 + 0.3, 0.0, 1.0);
  vec3 h = normalize(-uSunTravel + normalize(uCamera - world.xyz));
  float shine = pow(max(dot(n, h), 0.0), 24.0) * 0.25 * step(0.0, facing);
  vec3 color = aColor.rgb * (uAmbient + uSunColor * diffuse) + uSunColor * shine;
  vWorld = world.xyz;
#ifdef FOG_PER_VERTEX
  float fog = uFogOn * clamp((distance(uCamera, vWorld) - uFogRange.x) /
                             max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  color = mix(color, uFogColor, fog);
#endif
  vColor = vec4(color, aColor.a);
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
precision mediump float;
in vec4 vColor;
in vec3 vWorld;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
out vec4 fragColor;
void main() {
#ifdef FOG_PER_VERTEX
  fragColor = vColor;
#else
  float fog = uFogOn * clamp((distance(uCamera, vWorld) - uFogRange.x) /
                             max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
#endif
}
)";

constexpr const char* kShadowFragment = R"(
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
  // The disc mesh carries its own radius in its normal's x: 0 at the centre, 1 at the rim.
  float r = vNormal.x;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.2, 1.0, r)));
}
)";

// A view ray's direction is linear across the screen, so the corners work it out and each
// pixel only normalises its share.
constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vec2 screen = corner * 2.0 - 1.0;
  vec4 nearPoint = uInverseViewProjection * vec4(screen, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(screen, 1.0, 1.0);
  vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
  gl_Position = vec4(screen, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
precision mediump float;
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec2 uRise;
out vec4 fragColor;
void main() {
  vec3 direction = normalize(vDirection);
  float up = clamp(direction.y * uRise.x + uRise.y, 0.0, 1.0);
  fragColor = vec4(mix(uHorizon, uTop, smoothstep(0.0, 1.0, sqrt(up))), 1.0);
}
)";

// A flat disc in x-z of radius 1; each vertex's normal.x says how far out it is.
MeshData ShadowDisc() {
  MeshData disc;
  constexpr int kSegments = 24;
  disc.vertices.push_back({Vec3(0.0f), Vec3(0.0f)});
  for (int i = 0; i <= kSegments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSegments;
    disc.vertices.push_back({Vec3(std::cos(a), 0.0f, std::sin(a)), Vec3(1.0f, 0.0f, 0.0f)});
  }
  for (std::uint32_t i = 0; i < kSegments; ++i)
    for (std::uint32_t v : {0u, i + 1, i + 2}) disc.indices.push_back(v);
  return disc;
}

// Half the size of an instance's largest side (every primitive fits in a unit cube, the
// plane in ten).
float HalfExtent(const DrawInstance& instance, float meshSize) {
  return meshSize *
         std::max({glm::length(Vec3(instance.model[0])), glm::length(Vec3(instance.model[1])),
                   glm::length(Vec3(instance.model[2]))});
}

// Up to this size (in world units, half a side), a shape's fog interpolated from its corners
// is within about one percent of the fog in between, where the fog starts tens of units away.
constexpr float kSmallShape = 12.0f;
// A larger box is drawn with each face split into this many cells across: the ground's cells
// come out a few tens of units long, which keeps its fog within a couple of percent, while
// more cells would cost the rasteriser more in triangles than the fog per pixel did.
constexpr int kLargeBoxCells = 8;

// The mesh kinds from the ones usually small and near (the runner, pick-ups) to the ground,
// so that what is drawn first hides the most of what follows.
constexpr std::array<PrimitiveMesh, kMeshKinds - 1> kOpaqueOrder = {
    PrimitiveMesh::Capsule, PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
    PrimitiveMesh::Box,     PrimitiveMesh::Quad,   PrimitiveMesh::Plane};

GLint Uniform(GLuint program, const char* name) {
  return glGetUniformLocation(program, name);
}

void SetVec3(GLuint program, const char* name, Vec3 value) {
  glUniform3f(Uniform(program, name), value.x, value.y, value.z);
}

}  // namespace

std::unique_ptr<SceneDrawer> SceneDrawer::Create(std::string* error) {
  std::unique_ptr<SceneDrawer> drawer(new SceneDrawer());
  const std::string perVertex = "#define FOG_PER_VERTEX\n";
  drawer->lit_ = MakeProgram(kLitVertex, kLitFragment, error);
  drawer->litSmall_ =
      MakeProgram((perVertex + kLitVertex).c_str(), (perVertex + kLitFragment).c_str(), error);
  drawer->shadow_ = MakeProgram(kLitVertex, kShadowFragment, error);
  drawer->sky_ = MakeProgram(kSkyVertex, kSkyFragment, error);
  if (!drawer->lit_ || !drawer->litSmall_ || !drawer->shadow_ || !drawer->sky_) return nullptr;
  drawer->skyArray_ = MakeVertexArray();
  for (std::size_t kind = 1; kind < kMeshKinds; ++kind)
    drawer->Upload(drawer->meshes_[kind], BuildMesh(static_cast<PrimitiveMesh>(kind)));
  drawer->Upload(drawer->largeBox_, BuildBox(kLargeBoxCells));
  drawer->Upload(drawer->shadowDisc_, ShadowDisc());
  return drawer;
}

void SceneDrawer::Upload(GpuMesh& mesh, const MeshData& data) {
  mesh.vertexArray = MakeVertexArray();
  mesh.vertices = MakeBuffer();
  mesh.indices = MakeBuffer();
  mesh.instances = MakeBuffer();
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  glBindVertexArray(mesh.vertexArray.get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.instances.get());
  for (GLuint column = 0; column < 5; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(DrawInstance),
                          reinterpret_cast<const void*>(column * sizeof(Vec4)));
    glVertexAttribDivisor(2 + column, 1);
  }
  glBindVertexArray(0);
}

void SceneDrawer::DrawInstances(GpuMesh& mesh, const std::vector<DrawInstance>& instances) {
  if (instances.empty() || mesh.indexCount == 0) return;
  glBindVertexArray(mesh.vertexArray.get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.instances.get());
  // A fresh store each frame lets the driver hand over a new one instead of waiting.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(DrawInstance)),
               instances.data(), GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances.size()));
}

void SceneDrawer::SetLighting(const SceneFrame& frame, GLuint program) {
  const Mat4 viewProjection = frame.view.projection * frame.view.view;
  glUniformMatrix4fv(Uniform(program, "uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  SetVec3(program, "uSunTravel", frame.sunTravel);
  SetVec3(program, "uSunColor", frame.sunColor);
  SetVec3(program, "uAmbient", frame.ambient);
  SetVec3(program, "uCamera", frame.view.position);
  SetVec3(program, "uFogColor", Vec3(frame.fog.color.r, frame.fog.color.g, frame.fog.color.b));
  glUniform2f(Uniform(program, "uFogRange"), frame.fog.start, frame.fog.end);
  glUniform1f(Uniform(program, "uFogOn"), frame.fog.enabled ? 1.0f : 0.0f);
}

void SceneDrawer::DrawSky(const SceneFrame& frame, PixelSize viewport) {
  const Mat4 inverse = glm::inverse(frame.view.projection * frame.view.view);
  // Elsewhere the clear has already left the horizon colour the sky would draw.
  const std::optional<PixelRect> region = SkyRegion(inverse, viewport);
  if (!region) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(region->x, region->y, region->width, region->height);
  glUseProgram(sky_.get());
  glUniformMatrix4fv(Uniform(sky_.get(), "uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(inverse));
  SetVec3(sky_.get(), "uTop", frame.skyTop);
  SetVec3(sky_.get(), "uHorizon", frame.skyHorizon);
  glUniform2f(Uniform(sky_.get(), "uRise"), kSkyRise, kSkyLift);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyArray_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

void SceneDrawer::SortInstances(const SceneFrame& frame) {
  for (PrimitiveMesh kind : kOpaqueOrder) {
    const auto index = static_cast<std::size_t>(kind);
    const float meshSize = kind == PrimitiveMesh::Plane ? 5.0f : 0.5f;
    const std::vector<DrawInstance>& instances = frame.meshes[index];
    Sorted& sorted = sorted_[index];
    sorted.order.clear();
    for (std::size_t i = 0; i < instances.size(); ++i) {
      const float extent = HalfExtent(instances[i], meshSize);
      const bool large = extent > kSmallShape;
      // Small shapes front to back, so that a software rasteriser's early depth test skips
      // what they hide. Among the large ones, the nearest part says little (the ground, a
      // long road and a wall all start at the camera's feet), but what lies on a large
      // shape is smaller than it: the smaller first, the ground last.
      const float key = large ? extent : (frame.view.view * instances[i].model[3]).z - extent;
      sorted.order.push_back({key, large, i});
    }
    std::sort(sorted.order.begin(), sorted.order.end(),
              [](const Sorted::Entry& a, const Sorted::Entry& b) { return a.key < b.key; });
    sorted.small.clear();
    sorted.large.clear();
    for (const Sorted::Entry& entry : sorted.order)
      (entry.large ? sorted.large : sorted.small).push_back(instances[entry.index]);
  }
}

void SceneDrawer::DrawOpaque(bool large) {
  for (PrimitiveMesh kind : kOpaqueOrder) {
    if (large && kind == PrimitiveMesh::Box) continue;  // drawn split into cells
    const Sorted& sorted = sorted_[static_cast<std::size_t>(kind)];
    DrawInstances(meshes_[static_cast<std::size_t>(kind)], large ? sorted.large : sorted.small);
  }
}

void SceneDrawer::Draw(const SceneFrame& frame, PixelSize viewport) {
  glViewport(0, 0, viewport.width, viewport.height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(frame.skyHorizon.x, frame.skyHorizon.y, frame.skyHorizon.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // content scales shapes by negative factors too
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  if (!frame.hasCamera) {
    DrawSky(frame, viewport);
    glBindVertexArray(0);
    return;
  }

  SortInstances(frame);
  glUseProgram(litSmall_.get());
  SetLighting(frame, litSmall_.get());
  DrawOpaque(false);
  // The large boxes, split into cells, take their fog per vertex as well.
  DrawInstances(largeBox_, sorted_[static_cast<std::size_t>(PrimitiveMesh::Box)].large);
  glUseProgram(lit_.get());
  SetLighting(frame, lit_.get());
  DrawOpaque(true);
  // The sky lies at the far plane: drawn after the scene, it shades only what shows of it.
  DrawSky(frame, viewport);

  glUseProgram(shadow_.get());
  SetLighting(frame, shadow_.get());
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  DrawInstances(shadowDisc_, frame.shadows);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace zarq
