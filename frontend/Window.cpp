#include "frontend/Window.h"

namespace zarq {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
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
