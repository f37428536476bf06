/*
 * Parses the command line and runs one of three subcommands: a headless simulation, the windowed
 * game or a content check. RunProgram declares the options, lets CLI11 fill its local variables,
 * checks what the parser cannot express and passes the result to Sim, RunPlay or Validate. Their
 * return value becomes the exit code: 0 for success, 1 for a run that failed, 2 for a command line
 * or input that cannot be used, and 3 from play when there is no display.
 */
#include "app/Program.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Play.h"
#include "app/Sim.h"
#include "app/Validate.h"

namespace zarq {
namespace {

// Both halves must be used up entirely by stoi: "1080x1920" uses 4 and 4 characters and passes,
// while "1080x1920px" uses 4 of 6 and fails. Empty or overflowing numbers throw and are caught.
// The outputs may already have changed when it returns false, so callers must not use them then.
bool ParseScreen(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t used = 0;
    width = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    height = std::stoi(text.substr(x + 1), &used);
    if (used != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  return width > 0 && height > 0;
}

// How long a sim may run: a day of real time, ten million frames. Beyond that a run is a typo
// that would otherwise keep the machine busy for years.
constexpr double kMaxSimSeconds = 86400.0;
// Bounds --frames directly, and --seconds times --fps through CheckRunLength.
constexpr long kMaxSimFrames = 10'000'000;
constexpr double kMinSimFps = 1.0;
constexpr double kMaxSimFps = 1000.0;

// A number within low..high; NaN and infinity are refused too, which CLI::Range lets through.
CLI::Validator Within(double low, double high) {
  // CLI11 takes an empty string as acceptance and other text as the error. The limits are captured
  // by value because the validator is kept and called long after Within returns.
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        double number = 0.0;
        if (!CLI::detail::lexical_cast(text, number) || !std::isfinite(number) || number < low ||
            number > high)
          return fmt::format("takes a number from {} to {}, not {}", low, high, text);
        return {};
      },
      fmt::format("NUMBER in {}..{}", low, high));
}

// The separate limits on seconds and rate do not bound their product. A full day at 60 fps is
// 5,184,000 frames and passes; at 120 fps it is 10,368,000 and is refused. The product is compared
// as a double, so it cannot overflow an integer. Returns an empty string when the run is
// acceptable.
std::string CheckRunLength(const SimOptions& options) {
  if (options.seconds && *options.seconds * options.fps > static_cast<double>(kMaxSimFrames))
    return fmt::format("--seconds {} at --fps {} would run more than {} frames", *options.seconds,
                       options.fps, kMaxSimFrames);
  return {};
}

// Checks everything the user supplied before the run starts, so that a typing mistake costs no
// simulation time. Errors go to standard error, which keeps standard output clean for the JSON
// report.
int Sim(SimOptions& options, const std::string& screen, const std::string& inputFile,
        const std::string& outFile) {
  if (!ParseScreen(screen, options.platform.screenWidth, options.platform.screenHeight)) {
    fmt::print(stderr, "zarq sim: --screen takes WIDTHxHEIGHT in pixels, e.g. 1080x1920\n");
    return 2;
  }
  if (const std::string tooLong = CheckRunLength(options); !tooLong.empty()) {
    fmt::print(stderr, "zarq sim: {}\n", tooLong);
    return 2;
  }
  if (!inputFile.empty()) {
    std::error_code notThere;
    // On some systems a folder opens as a stream and fails only on reading, which would look like
    // an empty script. The error_code form does not throw when the path does not exist; the open
    // below reports that case.
    if (std::filesystem::is_directory(inputFile, notThere)) {
      fmt::print(stderr, "zarq sim: the input script {} is a folder, not a file\n", inputFile);
      return 2;
    }
    std::ifstream script(inputFile);
    if (!script) {
      fmt::print(stderr, "zarq sim: cannot read the input script {}\n", inputFile);
      return 2;
    }
    std::string error;
    auto events = ParseInputScript(script, &error);
    // getline stops on a read error just as it does at the end of the file, so a script that broke
    // off halfway could parse as a shorter, valid one. bad() tells the two apart.
    if (events && script.bad()) {
      fmt::print(stderr, "zarq sim: cannot read the input script {}\n", inputFile);
      return 2;
    }
    if (!events) {
      fmt::print(stderr, "zarq sim: {}: {}\n", inputFile, error);
      return 2;
    }
    options.input = std::move(*events);
  }
  nlohmann::ordered_json report;
  std::string error;
  // The report is written only after a run that succeeded; a failed one leaves an existing output
  // file untouched.
  if (!RunSim(options, report, &error)) {
    fmt::print(stderr, "zarq sim: {}\n", error);
    return 1;
  }
  const std::string text = report.dump(2) + "\n";
  if (outFile.empty()) {
    std::cout << text;
    return 0;
  }
  std::ofstream out(outFile, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    fmt::print(stderr, "zarq sim: cannot write the report to {}\n", outFile);
    return 1;
  }
  return 0;
}

// Warnings are printed but do not affect the result; only errors make it return 1. Findings go to
// standard output and the error count to standard error.
int Validate(const std::string& content) {
  std::vector<ContentError> warnings;
  const std::vector<ContentError> errors = ValidateContent(content, &warnings);
  for (const ContentError& warning : warnings) fmt::print("warning: {}\n", warning.ToString());
  for (const ContentError& error : errors) fmt::print("{}\n", error.ToString());
  if (!errors.empty()) {
    fmt::print(stderr, "zarq validate: {} error(s) in {}\n", errors.size(), content);
    return 1;
  }
  fmt::print("zarq validate: {} is valid\n", content);
  return 0;
}

}  // namespace

// CLI11 keeps references to the variables bound below, so they must stay alive until parse() has
// returned. capture_default_str() copies a value into the help text when it is called, so each
// default has to be set before its option is added.
int RunProgram(int argc, char** argv) {
  CLI::App app{"zarq: a one-finger runner with small tasks between the runs"};
  // Exactly one subcommand must be given, which is why the last one needs no test at the end.
  app.require_subcommand(1);

  SimOptions sim;
  std::string content = ZARQ_CONTENT_DIR;
  std::string dataDir = DefaultDataDir().string();
  std::string screen = "1080x1920";
  std::string inputFile;
  std::string outFile;
  std::uint64_t seed = 1;
  // Kept as text so that the help shows the default in the form the user has to type; it is parsed
  // after the command line has been read.
  std::string clock = kDefaultSimClock.ToIso();
  CLI::App* simCommand = app.add_subcommand("sim", "Run the game headless; print a JSON report");
  simCommand->footer("Watch expressions and the report's entries: README.md, \"The sim\".");
  simCommand->add_option("--content", content, "Content folder")->capture_default_str();
  simCommand->add_option("--data-dir", dataDir, "Where saves and schedules live")
      ->capture_default_str();
  simCommand->add_option("--scene", sim.scene, "Scene to start in")->capture_default_str();
  // Kept in a variable so that --frames can exclude it: a run's length is given in seconds or in
  // frames, not both.
  auto* seconds = simCommand->add_option("--seconds", sim.seconds, "Seconds of real time to run")
                      ->check(Within(0.0, kMaxSimSeconds));
  simCommand->add_option("--frames", sim.frames, "Frames to run")
      ->check(Within(0.0, static_cast<double>(kMaxSimFrames)))
      ->excludes(seconds);
  simCommand->add_option("--fps", sim.fps, "Frames per real second")
      ->check(Within(kMinSimFps, kMaxSimFps))
      ->capture_default_str();
  simCommand->add_option("--seed", seed, "Seed of the random source")->capture_default_str();
  simCommand->add_option("--screen", screen, "Screen size WIDTHxHEIGHT")->capture_default_str();
  simCommand->add_option("--input", inputFile, "Input script (JSON lines)");
  simCommand->add_option("--out", outFile, "Report file (default: standard output)");
  simCommand->add_option("--clock", clock, "Local time at start-up, YYYY-MM-DDTHH:MM:SS")
      ->capture_default_str();
  auto* watch = simCommand->add_option(
      "--watch", sim.watch,
      "Value to report (repeatable): Type.field, PATH#Type.field, PATH#shown, PATH#self, "
      "PATH#childCount, PATH#Transform.position; .name and .N step into it");
  // Within accepts 0, so PositiveNumber is needed as well: an interval of zero is no sampling
  // interval. Without a --watch there would be nothing to sample, hence needs().
  simCommand->add_option("--trace", sim.trace, "Sample every watch each SECONDS of game time")
      ->check(CLI::PositiveNumber)
      ->check(Within(0.0, kMaxSimSeconds))
      ->needs(watch);

  PlayOptions play;
  std::string playContent = ZARQ_CONTENT_DIR;
  std::string playDataDir = DefaultDataDir().string();
  std::string window = "540x960";
  std::vector<std::string> shots;
  CLI::App* playCommand = app.add_subcommand("play", "Play the game in a window");
  playCommand->add_option("--content", playContent, "Content folder")->capture_default_str();
  playCommand->add_option("--data-dir", playDataDir, "Where saves and schedules live")
      ->capture_default_str();
  playCommand->add_option("--scene", play.scene, "Scene to start in")->capture_default_str();
  playCommand->add_option("--seed", play.platform.seed, "Seed of the random source")
      ->capture_default_str();
  playCommand->add_option("--window", window, "Window size WIDTHxHEIGHT")->capture_default_str();
  playCommand->add_flag("--fullscreen", play.window.fullscreen, "Fill the screen");
  playCommand->add_option("--frames", play.frames, "Run this many frames at a fixed step, then end")
      ->check(CLI::PositiveNumber);
  playCommand->add_option("--fps", play.fps, "Frames per second of the fixed step")
      ->check(CLI::Range(1.0, 1000.0))
      ->capture_default_str();
  playCommand->add_option("--script", play.script, "Input script to feed (the sim's format)");
  playCommand->add_option("--screenshot", play.screenshot, "PNG of the last of --frames");
  playCommand->add_option("--shot", shots, "FRAME:FILE, a PNG after that frame (repeatable)");
  playCommand->add_option("--record", play.record, "Write the session's input as a sim script");

  std::string validateContent = ZARQ_CONTENT_DIR;
  CLI::App* validateCommand = app.add_subcommand("validate", "Check the content");
  validateCommand->add_option("--content", validateContent, "Content folder")
      ->capture_default_str();

  // One line and exit code 2 for a command line that cannot run, like the checks below.
  try {
    // The help exceptions derive from ParseError, so they must be caught before it; otherwise
    // asking for help would be reported as an error with code 2. app.exit() prints the help and
    // returns 0.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& failure) {
    fmt::print(stderr, "zarq: {}\n", failure.what());
    return 2;
  }

  // A subcommand converts to true when it was the one given on the command line.
  if (*simCommand) {
    sim.platform.content = content;
    sim.platform.dataDir = dataDir;
    sim.platform.seed = seed;
    // ParseIso yields no value for text it cannot read. That has to be caught here, because an
    // unset clock means the system's time to MakeWorld and the run would no longer repeat.
    sim.platform.clock = LocalDateTime::ParseIso(clock);
    if (!sim.platform.clock) {
      fmt::print(stderr, "zarq sim: --clock takes a local time YYYY-MM-DDTHH:MM:SS\n");
      return 2;
    }
    return Sim(sim, screen, inputFile, outFile);
  }
  if (*playCommand) {
    if (!ParseScreen(window, play.window.width, play.window.height)) {
      fmt::print(stderr, "zarq play: --window takes WIDTHxHEIGHT, e.g. 540x960\n");
      return 2;
    }
    // Shots are collected as text and converted here, so one malformed entry stops the program
    // before a window opens.
    for (const std::string& text : shots) {
      std::optional<PlayShot> shot = ParseShot(text);
      if (!shot) {
        fmt::print(stderr, "zarq play: --shot takes FRAME:FILE, e.g. 120:level.png\n");
        return 2;
      }
      play.shots.push_back(*shot);
    }
    // The final screenshot is taken when the frame count reaches --frames; without that number no
    // frame is known to be the last.
    if (!play.screenshot.empty() && !play.frames) {
      fmt::print(stderr, "zarq play: --screenshot needs --frames\n");
      return 2;
    }
    play.platform.content = playContent;
    play.platform.dataDir = playDataDir;
    return RunPlay(play);
  }
  // Neither of the other two was given, so this must be validate.
  return Validate(validateContent);
}

}  // namespace zarq
