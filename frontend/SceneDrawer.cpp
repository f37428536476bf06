#include "frontend/SceneDrawer.h"

#include <glm/gtc/type_ptr.hpp>

#include "frontend/Meshes.h"

namespace zarq {
namespace {

constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  // Scales are mostly uniform; the inverse-transpose is not worth a matrix per vertex.
  vNormal = mat3(model) * aNormal;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uSunTravel;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uFogOn;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  // Wrapped light keeps the shaded side readable, as a phone game's toon look does.
  float facing = dot(n, -uSunTravel);
  float diffuse = clamp(facing * 0.7 + 0.3, 0.0, 1.0);
  vec3 h = normalize(-uSunTravel + normalize(uCamera - vWorld));
  float shine = pow(max(dot(n, h), 0.0), 24.0) * 0.25 * step(0.0, facing);
  vec3 color = vColor.rgb * (uAmbient + uSunColor * diffuse) + uSunColor * shine;
  float fog = uFogOn * clamp((distance(uCamera, vWorld) - uFogRange.x) /
                             max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(color, uFogColor, fog), vColor.a);
}
)";

constexpr const char* kShadowFragment = R"(
precision mediump float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
out vec4 fragColor;
void main() {
  // The disc mesh carries its own radius in its normal's x: 0 at the centre, 1 at the rim.
  float r = vNormal.x;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.2, 1.0, r)));
}
)";

constexpr const char* kSkyVertex = R"(
out vec2 vScreen;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vScreen = corner * 2.0 - 1.0;
  gl_Position = vec4(vScreen, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
precision mediump float;
in vec2 vScreen;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vScreen, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float up = clamp(direction.y * 1.8 + 0.2, 0.0, 1.0);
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

GLint Uniform(GLuint program, const char* name) {
  return glGetUniformLocation(program, name);
}

void SetVec3(GLuint program, const char* name, Vec3 value) {
  glUniform3f(Uniform(program, name), value.x, value.y, value.z);
}

}  // namespace

std::unique_ptr<SceneDrawer> SceneDrawer::Create(std::string* error) {
  std::unique_ptr<SceneDrawer> drawer(new SceneDrawer());
  drawer->lit_ = MakeProgram(kLitVertex, kLitFragment, error);
  drawer->shadow_ = MakeProgram(kLitVertex, kShadowFragment, error);
  drawer->sky_ = MakeProgram(kSkyVertex, kSkyFragment, error);
  if (!drawer->lit_ || !drawer->shadow_ || !drawer->sky_) return nullptr;
  drawer->skyArray_ = MakeVertexArray();
  for (std::size_t kind = 1; kind < kMeshKinds; ++kind)
    drawer->Upload(drawer->meshes_[kind], BuildMesh(static_cast<PrimitiveMesh>(kind)));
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

void SceneDrawer::DrawSky(const SceneFrame& frame) {
  glUseProgram(sky_.get());
  const Mat4 inverse = glm::inverse(frame.view.projection * frame.view.view);
  glUniformMatrix4fv(Uniform(sky_.get(), "uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(inverse));
  SetVec3(sky_.get(), "uTop", frame.skyTop);
  SetVec3(sky_.get(), "uHorizon", frame.skyHorizon);
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyArray_.get());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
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
    DrawSky(frame);
    return;
  }

  glUseProgram(lit_.get());
  SetLighting(frame, lit_.get());
  for (std::size_t kind = 1; kind < kMeshKinds; ++kind)
    DrawInstances(meshes_[kind], frame.meshes[kind]);
  // The sky lies at the far plane: drawn after the scene, it shades only what shows of it.
  DrawSky(frame);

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
