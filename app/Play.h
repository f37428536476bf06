#pragma once
// `zarq play`: the game in a desktop window. The same world as the sim, driven by measured
// real time (or a fixed step for scripted runs), drawn, heard and played with a mouse, a
// touch screen, the keyboard or a controller.
#include <optional>
#include <string>
#include <vector>

#include "app/Platform.h"
#include "frontend/Window.h"

namespace zarq {

struct PlayShot {
  long frame = 0;  // taken after this frame is drawn, counting from 1
  std::string file;
};

struct PlayOptions {
  PlatformOptions platform;
  std::string scene = "Splash";
  WindowOptions window;
  // A scripted run: this many frames at a fixed step of 1/fps, then it ends.
  std::optional<long> frames;
  double fps = 60.0;
  std::string script;      // a sim input script fed at its times
  std::string screenshot;  // a PNG of the last frame
  std::vector<PlayShot> shots;
  std::string record;  // the session's input, written in the sim's script format
};

// Exit codes: 0 done, 1 the game could not start, 2 bad options, 3 no display.
inline constexpr int kPlayNoDisplay = 3;

int RunPlay(const PlayOptions& options);

// "FRAME:FILE" for --shot.
std::optional<PlayShot> ParseShot(const std::string& text);

}  // namespace zarq
