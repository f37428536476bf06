#pragma once
// The desktop window with its OpenGL 3.3 core context. Sizes come in two units: the window's
// (what the desktop calls points) and the drawable's pixels, which differ on HiDPI screens;
// the game is drawn and hit-tested in pixels.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "frontend/SdlHandles.h"

namespace zarq {

struct WindowOptions {
  std::string title = "zarq";
  int width = 540;  // in window units, portrait like a phone
  int height = 960;
  bool fullscreen = false;
  bool vsync = true;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

class Window {
 public:
  // The video subsystem must be up. Empty, with `error` set, when no window or context opens.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);

  SDL_Window* handle() const { return window_.get(); }
  void* glContext() const { return context_.get(); }
  PixelSize drawableSize() const;
  PixelSize windowSize() const;
  // Drawable pixels per window unit, across and up.
  Vec2 pixelScale() const;
  void Present() const { SDL_GL_SwapWindow(window_.get()); }

 private:
  Window(SdlWindowHandle window, SdlGlContextHandle context)
      : window_(std::move(window)), context_(std::move(context)) {}

  SdlWindowHandle window_;
  SdlGlContextHandle context_;  // declared after the window: it goes first
};

}  // namespace zarq
