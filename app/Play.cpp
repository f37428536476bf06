/*
 * Runs the game in a window and feeds it input from a script, the window and controllers. RunPlay
 * reads the script, opens the window, builds the world at the window's pixel size and passes them
 * to a PlaySession, which must be started before the scene is loaded and run. Scripted and live
 * input both become ScriptEvents and go through Feed, so one place fires them, records them and
 * notices a quit. Each frame fires input, steps the world, draws, takes screenshots and presents,
 * in that order.
 */
#include "app/Play.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/InputScript.h"
#include "app/Sim.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Screen.h"
#include "frontend/Controllers.h"
#include "frontend/InputMapper.h"
#include "frontend/SceneDrawer.h"
#include "frontend/Screenshot.h"
#include "frontend/SdlHandles.h"
#include "frontend/SoundDevice.h"
#include "frontend/WidgetDrawer.h"

namespace zarq {
namespace {

using Json = nlohmann::ordered_json;

// Copies every payload field whatever the kind; the ones a kind does not use are ignored when the
// event is written out. The kind is mapped by name rather than cast, so the two enums need not
// agree in order.
ScriptEvent ToScriptEvent(const PlayEvent& played, double t) {
  ScriptEvent event;
  event.t = t;
  event.phase = played.phase;
  event.fingerId = played.fingerId;
  event.x = played.x;
  event.y = played.y;
  event.name = played.name;
  event.down = played.down;
  event.value = played.value;
  switch (played.kind) {
    case PlayEvent::Kind::Pointer:
      event.kind = ScriptEvent::Kind::Pointer;
      break;
    case PlayEvent::Kind::Touch:
      event.kind = ScriptEvent::Kind::Touch;
      break;
    case PlayEvent::Kind::Key:
      event.kind = ScriptEvent::Kind::Key;
      break;
    case PlayEvent::Kind::Axis:
      event.kind = ScriptEvent::Kind::Axis;
      break;
    case PlayEvent::Kind::App:
      event.kind = ScriptEvent::Kind::App;
      break;
  }
  return event;
}

// One line of the sim's input script.
Json ScriptLine(const ScriptEvent& event) {
  // Writes the keys ParseInputScript expects, so a recording can be read back. The JSON type keeps
  // insertion order, which puts "t" first on the line. A null argument is left out, and the parser
  // turns a missing "arg" back into null.
  Json line;
  line["t"] = event.t;
  switch (event.kind) {
    case ScriptEvent::Kind::Pointer:
      line["pointer"] = event.phase;
      line["x"] = event.x;
      line["y"] = event.y;
      break;
    case ScriptEvent::Kind::Touch:
      line["touch"] = {
          {"id", event.fingerId}, {"phase", event.phase}, {"x", event.x}, {"y", event.y}};
      break;
    case ScriptEvent::Kind::Key:
      line["key"] = event.name;
      line["down"] = event.down;
      break;
    case ScriptEvent::Kind::Axis:
      line["axis"] = event.name;
      line["value"] = event.value;
      break;
    case ScriptEvent::Kind::App:
      line["app"] = event.phase;
      break;
    case ScriptEvent::Kind::Call:
      line["call"] = event.name;
      if (!event.arg.is_null()) line["arg"] = event.arg;
      break;
    case ScriptEvent::Kind::Press:
      line["press"] = event.name;
      break;
  }
  return line;
}

// Asked before SDL starts, so that a machine without a display gets a hint on how to run the game.
// A variable that is set but empty does not count.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  // An explicit driver (offscreen, say) needs no display of its own.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver;
}

void SayNoDisplay(const std::string& why) {
  fmt::print(stderr,
             "zarq play: no display to open the window on ({}); run it under xvfb-run "
             "(xvfb-run -a zarq play), or play it headless with zarq sim\n",
             why);
}

// No file name means an empty script, which is a success; nullopt means the reason has already
// been printed.
std::optional<std::vector<ScriptEvent>> ReadScript(const std::string& file) {
  if (file.empty()) return std::vector<ScriptEvent>{};
  std::ifstream text(file);
  if (!text) {
    fmt::print(stderr, "zarq play: cannot read the input script {}\n", file);
    return std::nullopt;
  }
  std::string error;
  auto events = ParseInputScript(text, &error);
  if (!events) {
    fmt::print(stderr, "zarq play: {}: {}\n", file, error);
    return std::nullopt;
  }
  // FireScript stops at the first event that is still in the future, so an early event placed
  // after a later one would be held back. The stable sort keeps file order among events with equal
  // times.
  std::stable_sort(events->begin(), events->end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
  return events;
}

// The game's frame loop in a window: one loop turn is one frame of the world, drawn.
class PlaySession {
 public:
  PlaySession(const PlayOptions& options, Window& window, World& world,
              std::vector<ScriptEvent> script)
      : options_(options), window_(window), world_(world), script_(std::move(script)) {}
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  bool Start(std::string* error);
  int Run();

 private:
  // Frame limits, recording and scripts all need frame times that can be repeated, so any of them
  // selects steps of 1/fps. Otherwise each step is the time measured since the last turn.
  bool fixedStep() const { return options_.frames || !options_.record.empty() || !script_.empty(); }
  double interval() const { return 1.0 / options_.fps; }
  void FireScript(double now);
  void PollWindow(double now);
  void Feed(const ScriptEvent& event);
  void DrawFrame(float step);
  bool TakeShots(long frame);
  void Quit();

  // These three are references: the options, window and world must outlive the session.
  const PlayOptions& options_;
  Window& window_;
  World& world_;
  std::vector<ScriptEvent> script_;
  // Index of the first script event not yet fired; it only moves forward.
  std::size_t nextScripted_ = 0;
  InputMapper mapper_;
  std::unique_ptr<SceneDrawer> scene_;
  std::unique_ptr<WidgetDrawer> widgets_;
  std::unique_ptr<SoundDevice> sound_;
  Controllers controllers_;
  std::ofstream record_;
  long recorded_ = 0;
  bool quit_ = false;
  // Set once the quit hooks have run, by a quit event or by Quit(), so that they do not run a
  // second time.
  bool quitSent_ = false;
};

// Runs before the members are destroyed, so the sound device and controllers still exist while
// they are being detached.
PlaySession::~PlaySession() {
  // The world outlives the session: it must not call into outputs that are gone.
  if (Audio* audio = world_.FindService<Audio>()) audio->SetOutput(nullptr);
  if (Haptics* haptics = world_.FindService<Haptics>()) haptics->SetOutput(nullptr);
}

// The drawers are required and a failure to create either ends the start; sound is optional. On
// failure the session may be half set up, which the destructor copes with because it only clears
// the outputs.
bool PlaySession::Start(std::string* error) {
  scene_ = SceneDrawer::Create(error);
  if (!scene_) return false;
  widgets_ = WidgetDrawer::Create(window_, error);
  if (!widgets_) return false;
  std::string why;
  sound_ = SoundDevice::Open(world_.service<Resources>(), &why);
  if (sound_)
    world_.service<Audio>().SetOutput(sound_.get());
  else
    fmt::print(stderr, "zarq play: no sound ({}); playing on in silence\n", why);
  world_.service<Haptics>().SetOutput(&controllers_);
  if (!options_.record.empty()) {
    // Opened before the first frame, so an unwritable path is reported before anything is played.
    record_.open(options_.record, std::ios::binary | std::ios::trunc);
    if (!record_) {
      if (error) *error = "cannot write the recording to " + options_.record;
      return false;
    }
  }
  return true;
}

void PlaySession::Feed(const ScriptEvent& event) {
  // The event is fired first and recorded after. A quit event still gets its line in the
  // recording, because quit_ only ends the loop later, in Run.
  FireScriptEvent(world_, event);
  // The quit event has already run the game's quit hooks.
  if (event.kind == ScriptEvent::Kind::App && event.phase == "quit") quit_ = quitSent_ = true;
  if (record_.is_open()) {
    record_ << ScriptLine(event).dump() << '\n';
    record_.flush();  // a session cut short still leaves what it had
    ++recorded_;
  }
}

void PlaySession::FireScript(double now) {
  // The small margin absorbs rounding: a time written as a decimal and a frame number times 1/fps
  // may differ in the last digits, and without it such an event would slip by one frame.
  while (nextScripted_ < script_.size() && script_[nextScripted_].t <= now + 1e-9)
    Feed(script_[nextScripted_++]);
}

void PlaySession::PollWindow(double now) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      // The size is asked of the window rather than taken from the event, which carries window
      // units; on a high-density display these are fewer than the pixels drawn.
      const PixelSize drawable = window_.drawableSize();
      world_.service<Screen>().Resize(drawable.width, drawable.height);
    }
    // In SDL "which" is a device index when a controller is added but an instance id when it is
    // removed, so the two values cannot be compared with each other.
    if (event.type == SDL_CONTROLLERDEVICEADDED) controllers_.Added(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) controllers_.Removed(event.cdevice.which);
    for (const PlayEvent& played :
         mapper_.Translate(event, window_.windowSize(), window_.drawableSize()))
      Feed(ToScriptEvent(played, now));
  }
}

void PlaySession::DrawFrame(float step) {
  const PixelSize drawable = window_.drawableSize();
  // A 1080x1920 drawable gives 0.5625. A height of zero would divide by zero, so it falls back to
  // 1.
  const float aspect =
      drawable.height > 0 ? static_cast<float>(drawable.width) / static_cast<float>(drawable.height)
                          : 1.0f;
  const SceneFrame frame = CollectScene(world_, aspect);
  scene_->Draw(frame, drawable);
  widgets_->Draw(world_, frame, window_, step);
}

bool PlaySession::TakeShots(long frame) {
  bool ok = true;
  auto take = [&](const std::string& file) {
    // A failed write is reported and remembered, but the remaining shots are still tried.
    if (SaveScreenshot(file, window_.drawableSize())) return;
    fmt::print(stderr, "zarq play: cannot write the screenshot {}\n", file);
    ok = false;
  };
  for (const PlayShot& shot : options_.shots)
    if (shot.frame == frame) take(shot.file);
  if (options_.frames && frame == *options_.frames && !options_.screenshot.empty())
    take(options_.screenshot);
  return ok;
}

void PlaySession::Quit() {
  // Closing, Ctrl+C and the game's own quit all leave through the game's quit hooks, which
  // save, once.
  if (!quitSent_) world_.SendAppQuits();
  quitSent_ = true;
}

int PlaySession::Run() {
  const bool fixed = fixedStep();
  Uint64 last = SDL_GetPerformanceCounter();
  // Counter ticks per second, so that a tick difference divided by it gives seconds.
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  double owed = 0.0;  // real time not yet stepped, when the step is fixed
  long frame = 0;
  bool ok = true;
  while (!quit_) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / ticks;
    last = now;
    // Input times come from the frame count, not the clock: frame 30 at 60 fps is 0.5 s. A
    // scripted event at 0.51 s therefore waits for frame 31, at about 0.517 s, however long the
    // drawing takes.
    const double gameNow = static_cast<double>(frame) * interval();
    FireScript(gameNow);
    PollWindow(gameNow);
    if (quit_) break;
    double step = elapsed;
    if (fixed) {
      // A scripted run steps as fast as it can draw; a recorded one keeps to real time, so
      // the game plays at its speed and the recording replays frame for frame.
      owed = options_.frames ? interval() : std::min(owed + elapsed, 4.0 * interval());
      // Not enough real time has passed for a step, so sleep briefly and go round again; input is
      // still polled meanwhile and is stamped with the same frame time. The cap above limits
      // catching up after a stall: at 60 fps a pause of one second leaves about 67 ms owed, which
      // is four steps, instead of sixty.
      if (owed + 1e-9 < interval()) {
        SDL_Delay(1);
        continue;
      }
      owed -= interval();
      step = interval();
    }
    world_.Step(step);
    ++frame;
    if (sound_) sound_->Follow(world_.service<Audio>());
    DrawFrame(static_cast<float>(step));
    // TakeShots stands on the left so that it still runs after an earlier failure; with "ok"
    // first, one failed shot would stop all later ones.
    ok = TakeShots(frame) && ok;
    window_.Present();
    if (world_.quitRequested()) break;
    if (options_.frames && frame >= *options_.frames) break;
  }
  // Every way out of the loop comes here, and the hooks run before the session detaches its
  // outputs.
  Quit();
  if (record_.is_open()) {
    const PixelSize drawable = window_.drawableSize();
    // Prints the command that replays the recording. RunPlay has filled in the clock whenever
    // there is a recording, so the "?" is only a fallback.
    fmt::print(stderr,
               "zarq play: recorded {} input events over {} frames to {}; replay it with "
               "zarq sim --input {} --frames {} --fps {} --screen {}x{} --seed {} --scene {} "
               "--clock {}\n",
               recorded_, frame, options_.record, options_.record, frame, options_.fps,
               drawable.width, drawable.height, options_.platform.seed, options_.scene,
               options_.platform.clock ? options_.platform.clock->ToIso() : "?");
  }
  return ok ? 0 : 1;
}

}  // namespace

std::optional<PlayShot> ParseShot(const std::string& text) {
  // Splits at the first colon, so the file name may contain more of them. "120:level.png" has its
  // colon at 3 and stol uses 3 characters, giving frame 120; "12a:x.png" uses only 2 of 3 and is
  // refused.
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
  try {
    std::size_t used = 0;
    const long frame = std::stol(text.substr(0, colon), &used);
    // Frames count from 1, since Run raises the counter before it takes shots; a shot for frame 0
    // would never be taken.
    if (used != colon || frame < 1) return std::nullopt;
    return PlayShot{frame, text.substr(colon + 1)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

int RunPlay(const PlayOptions& options) {
  // The script is read first, so a bad one is reported with code 2 even where there is no display.
  std::optional<std::vector<ScriptEvent>> script = ReadScript(options.script);
  if (!script) return 2;
  if (!HasDisplay()) {
    SayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    return kPlayNoDisplay;
  }
  // Our own mapping makes the mouse finger 0; SDL's would make touches twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  if (!sdl.ok()) {
    SayNoDisplay(SDL_GetError());
    return kPlayNoDisplay;
  }
  std::string error;
  std::unique_ptr<Window> window = Window::Open(options.window, &error);
  if (!window) {
    SayNoDisplay(error);
    return kPlayNoDisplay;
  }
  // The session keeps a reference to this copy, so it is declared before the session and lives
  // until Run returns. The world works in drawable pixels, which may differ from the window size
  // asked for.
  PlayOptions effective = options;
  const PixelSize drawable = window->drawableSize();
  effective.platform.screenWidth = drawable.width;
  effective.platform.screenHeight = drawable.height;
  effective.platform.headless = false;
  // A recording's clock runs with the game from the local time it started at, as the sim's
  // does, so that its replay can start there too.
  if (!effective.record.empty() && !effective.platform.clock)
    effective.platform.clock = Clock().Now();
  std::unique_ptr<World> world = MakeWorld(effective.platform);
  // Declared after the SDL session, window and world, so it is destroyed before them: its drawers
  // go while the window is open and its outputs are detached while the world exists.
  PlaySession session(effective, *window, *world, std::move(*script));
  if (!session.Start(&error)) {
    fmt::print(stderr, "zarq play: {}\n", error);
    return 1;
  }
  // Loaded only after Start has attached the sound and haptics outputs. On failure the world's log
  // is printed, since it may hold the details.
  if (!world->service<Scenes>().LoadNow(effective.scene)) {
    fmt::print(stderr, "zarq play: the scene \"{}\" could not be loaded\n", effective.scene);
    for (const LogLine& line : world->log().lines()) fmt::print(stderr, "{}\n", line.text);
    return 1;
  }
  return session.Run();
}

}  // namespace zarq
