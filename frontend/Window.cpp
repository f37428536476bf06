#include "frontend/Window.h"

#include <sched.h>

#include <cstdlib>
#include <string>

namespace zarq {
namespace {

// Mesa's software rasteriser starts a thread for every processor of the machine, even when
// the program may run on only a few of them; its threads then take turns on those cores
// instead of drawing. Ask for as many as the program may use, unless the user set a number.
void MatchSoftwareRasteriserThreads() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
  const int cores = CPU_COUNT(&allowed);
  if (cores > 0) setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  MatchSoftwareRasteriserThreads();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SdlWindowHandle window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                          flags));
  if (!window) {
    if (error) *error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  SdlGlContextHandle context(SDL_GL_CreateContext(window.get()));
  if (!context) {
    if (error) *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // Adaptive sync where the driver has it, else plain vsync; a driver with neither still runs.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return std::unique_ptr<Window>(new Window(std::move(window), std::move(context)));
}

PixelSize Window::drawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::windowSize() const {
  PixelSize size;
  SDL_GetWindowSize(window_.get(), &size.width, &size.height);
  return size;
}

Vec2 Window::pixelScale() const {
  const PixelSize pixels = drawableSize();
  const PixelSize units = windowSize();
  if (units.width <= 0 || units.height <= 0) return Vec2(1.0f);
  return {static_cast<float>(pixels.width) / static_cast<float>(units.width),
          static_cast<float>(pixels.height) / static_cast<float>(units.height)};
}

}  // namespace zarq
