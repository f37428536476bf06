#pragma once
// Owners of SDL's handles, so that every window, context and controller is closed once, on
// every path out.
#include <SDL.h>

#include <memory>

namespace zarq {

struct SdlWindowClose {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using SdlWindowHandle = std::unique_ptr<SDL_Window, SdlWindowClose>;

struct SdlGlContextClose {
  void operator()(void* context) const { SDL_GL_DeleteContext(context); }
};
using SdlGlContextHandle = std::unique_ptr<void, SdlGlContextClose>;

struct SdlControllerClose {
  void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};
using SdlControllerHandle = std::unique_ptr<SDL_GameController, SdlControllerClose>;

// SDL itself, started for the subsystems asked for and shut down with the last owner.
class SdlSession {
 public:
  explicit SdlSession(Uint32 subsystems)
      : ok_(SDL_InitSubSystem(subsystems) == 0), subsystems_(subsystems) {}
  ~SdlSession() {
    if (ok_) SDL_QuitSubSystem(subsystems_);
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
  Uint32 subsystems_;
};

}  // namespace zarq
