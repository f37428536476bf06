#pragma once
// OpenGL 3.3 core without a loader: Mesa's library exports every entry point. Owners of GL
// names, so that each buffer, array and program is deleted once.
#include <GL/glcorearb.h>

#include <string>
#include <utility>

namespace zarq {

template <class Delete>
class GlName {
 public:
  GlName() = default;
  explicit GlName(GLuint name) : name_(name) {}
  ~GlName() {
    if (name_) Delete{}(name_);
  }
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    if (this != &other) {
      if (name_) Delete{}(name_);
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  GLuint get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  GLuint name_ = 0;
};

struct GlDeleteBuffer {
  void operator()(GLuint name) const { glDeleteBuffers(1, &name); }
};
struct GlDeleteVertexArray {
  void operator()(GLuint name) const { glDeleteVertexArrays(1, &name); }
};
struct GlDeleteProgram {
  void operator()(GLuint name) const { glDeleteProgram(name); }
};
struct GlDeleteShader {
  void operator()(GLuint name) const { glDeleteShader(name); }
};

using GlBuffer = GlName<GlDeleteBuffer>;
using GlVertexArray = GlName<GlDeleteVertexArray>;
using GlProgram = GlName<GlDeleteProgram>;
using GlShader = GlName<GlDeleteShader>;

GlBuffer MakeBuffer();
GlVertexArray MakeVertexArray();
// Compiles and links the two stages; GLSL ES 3.0 bodies, given the desktop's version line.
// Empty, with the compiler's words in `error`, when either fails.
GlProgram MakeProgram(const char* vertexBody, const char* fragmentBody, std::string* error);

}  // namespace zarq
