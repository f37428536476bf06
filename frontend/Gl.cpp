/*
 * Creates GL objects and hands each one out in an owner that deletes it. A program is built by
 * compiling both stages, attaching them and linking; a failed step yields an empty owner and, if
 * the caller passed a string, the driver's log. All of it needs a current GL context.
 */
#include "frontend/Gl.h"

#include <vector>

namespace zarq {
namespace {

// The shaders are written in the common ground of GLSL 3.30 and GLSL ES 3.00, so a phone
// build needs only another first line.
constexpr const char* kVersionLine = "#version 330 core\n";

std::string InfoLog(GLuint name, bool program) {
  GLint length = 0;
  if (program)
    glGetProgramiv(name, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(name, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so the result is a valid empty string when the driver has no log.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (program)
    glGetProgramInfoLog(name, length, nullptr, text.data());
  else
    glGetShaderInfoLog(name, length, nullptr, text.data());
  return text.data();
}

GlShader Compile(GLenum stage, const char* body, std::string* error) {
  GlShader shader(glCreateShader(stage));
  // GLSL wants #version ahead of any other code, so that line is the first string.
  const char* parts[] = {kVersionLine, body};
  glShaderSource(shader.get(), 2, parts, nullptr);
  glCompileShader(shader.get());
  GLint ok = 0;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
  if (!ok) {
    if (error) *error = InfoLog(shader.get(), false);
    return {};
  }
  return shader;
}

}  // namespace

GlBuffer MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return GlBuffer(name);
}

GlVertexArray MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return GlVertexArray(name);
}

GlProgram MakeProgram(const char* vertexBody, const char* fragmentBody, std::string* error) {
  GlShader vertex = Compile(GL_VERTEX_SHADER, vertexBody, error);
  // Compiled even when the vertex stage failed; if both fail, `error` ends up with this stage's
  // log.
  GlShader fragment = Compile(GL_FRAGMENT_SHADER, fragmentBody, error);
  if (!vertex || !fragment) return {};
  GlProgram program(glCreateProgram());
  glAttachShader(program.get(), vertex.get());
  glAttachShader(program.get(), fragment.get());
  glLinkProgram(program.get());
  GLint ok = 0;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    if (error) *error = InfoLog(program.get(), true);
    return {};
  }
  // The shader owners delete their names on return, but GL keeps attached shaders alive until the
  // program goes.
  return program;
}

}  // namespace zarq
