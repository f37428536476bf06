#include "app/Program.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/World.h"

namespace zarq {

int RunProgram(int argc, char** argv) {
  CLI::App app{"zarq: a one-finger runner with small tasks"};
  app.require_subcommand(1);
  CLI::App* sim = app.add_subcommand("sim", "Run the game headless and print a JSON report");
  int frames = 60;
  sim->add_option("--frames", frames, "Frames to run")->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);

  World world;
  for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
  fmt::print("{{\"frames\": {}, \"time\": {}}}\n", world.time().frameCount(), world.time().time());
  return 0;
}

}  // namespace zarq
