// `zarq sim` and `zarq validate` as the programs they are: exit codes, what they print and
// which files they write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Program.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/TempDir.h"

namespace zarq {
namespace {

namespace fs = std::filesystem;

// A component of the tests only: the program run in this process knows it, the built one
// does not.
class ValidateProbe : public Component {
 public:
  // The reference that the dangling case leaves without an object to point at.
  Ref<SceneObject> target;
  static void Describe(TypeBuilder<ValidateProbe>& type) {
    type.Field("target", &ValidateProbe::target);
  }
};
ZARQ_REGISTER(ValidateProbe);

// An asset type of the tests only, registered in this process like the component above.
class ValidateTint : public Asset {
 public:
  Color color;
  static void Describe(RecordBuilder<ValidateTint>& r) { r.Field("color", &ValidateTint::color); }
};
ZARQ_REGISTER_ASSET(ValidateTint);

using test::ReadText;

// What one run left behind. The exit code starts at -1, a value that no test expects.
struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;
};

class Program : public ::testing::Test {
 protected:
  // Runs the built program with `args` (already quoted for the shell).
  Outcome Run(const std::string& args) const {
    // Both files are overwritten by each run, so an Outcome holds their text and not their paths.
    const fs::path out = dir_ / "stdout.txt";
    const fs::path err = dir_ / "stderr.txt";
    // The binary's path is a string literal joined in by the preprocessor. Single quotes keep
    // spaces in the paths from splitting them into several arguments.
    const std::string command =
        "'" ZARQ_BINARY "' " + args + " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(command.c_str());
    // The status from system is a wait status, not an exit code, so the code has to be taken out
    // of it; anything but a normal exit becomes -1. The output files are read only now, when the
    // command has ended.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
  }

  // A sim of the fixture's empty scene, with its data kept in the test's own folder.
  std::string SimArgs(const std::string& more, const std::string& scene = "Empty") const {
    // The extra arguments come last, so a caller can add any option without knowing the ones given
    // here.
    return "sim --content '" ZARQ_TEST_FIXTURES "/program' --scene " + scene + " --data-dir '" +
           (dir_ / "data").string() + "' " + more;
  }

  fs::path Write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of this statement, so the whole text is in
    // the file before its path is handed out. Binary mode keeps the line endings as given.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }

  // Must stay above dir_: members are initialised in the order they are declared, and dir_ takes
  // its path from this one.
  test::TempDir temp_{"program"};
  const fs::path dir_ = temp_.path();
};

// The script drags a pointer and sends the game away and back, all within the first 1.1 of the 3
// seconds, so input and app events are both part of what has to repeat.
TEST_F(Program, TwoIdenticalSimRunsGiveByteIdenticalReports) {
  const fs::path script = Write("script.jsonl",
                                R"({"t": 0.2, "pointer": "down", "x": 540, "y": 700}
{"t": 0.3, "pointer": "move", "x": 700, "y": 700}
{"t": 0.4, "pointer": "up", "x": 700, "y": 700}
{"t": 1.0, "app": "pause"}
{"t": 1.1, "app": "resume"}
)");
  // The shipped game, from its first scene, with the same data folder made afresh each time.
  const std::string args = "sim --seconds 3 --seed 7 --data-dir '" + (dir_ / "data").string() +
                           "' --input '" + script.string() + "' --out '" +
                           (dir_ / "report.json").string() + "'";
  std::string reports[2];
  for (std::string& report : reports) {
    // Data kept by the first run would be the starting state of the second, and a report left in
    // place could pass for a new one.
    fs::remove_all(dir_ / "data");
    fs::remove(dir_ / "report.json");
    const Outcome run = Run(args);
    ASSERT_EQ(run.exit, 0) << run.err;
    report = ReadText(dir_ / "report.json");
  }
  // Compared as text, so even a change in key order or number format between the runs would show.
  EXPECT_EQ(reports[0], reports[1]);
  // With exceptions turned off, bad JSON gives a discarded value, which the next line turns into a
  // readable failure.
  const auto parsed = nlohmann::json::parse(reports[0], nullptr, false);
  ASSERT_FALSE(parsed.is_discarded()) << reports[0];
  // 3 seconds at the default 60 frames a second.
  EXPECT_EQ(parsed["frames"], 180);
}

// Frames are seconds times the frame rate, rounded up: 0.5 at 30 gives 15, while 0.01 at 60 gives
// 0.6 and so 1. Asking for 0 frames is allowed and still gives a report.
TEST_F(Program, SimRunsForTheFramesOrSecondsItIsGiven) {
  struct Case {
    const char* args;
    long frames;
    double fps;
  };
  const Case cases[] = {
      {"", 60, 60},  // a second by default
      {"--frames 7", 7, 60},
      {"--frames 0", 0, 60},
      {"--seconds 0.5", 30, 60},
      {"--seconds 0.5 --fps 30", 15, 30},
      {"--seconds 0.01", 1, 60},  // a part of a frame is a whole one
      {"--seconds 2 --fps 24", 48, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Run(SimArgs(c.args));
    ASSERT_EQ(run.exit, 0) << run.err;
    // No output file is named here, so the report comes on standard output.
    const auto report = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << run.out;
    EXPECT_EQ(report["frames"], c.frames);
    // The time follows the frames that were run and not the seconds asked for: the run of 0.01
    // seconds reports one sixtieth. The small tolerance is for rounding.
    EXPECT_NEAR(report["realTime"].get<double>(), c.frames / c.fps, 1e-9);
    EXPECT_EQ(report["scene"], "Empty");
  }

  // The two ways to give the length exclude each other, even though each is valid alone.
  const Outcome both = Run(SimArgs("--frames 5 --seconds 1"));
  EXPECT_NE(both.exit, 0);
  EXPECT_TRUE(both.out.empty()) << both.out;
}

TEST_F(Program, SimTracesOnlyWatchesAtAPositiveInterval) {
  // The first case has an interval but nothing to watch. The others do name a watch, so it is the
  // interval that is refused: zero, negative, a word, or a number that is not finite.
  for (const char* args : {"--trace 0.5", "--trace 0 --watch Camera.fieldOfView",
                           "--trace -1 --watch Camera.fieldOfView", "--trace soon --watch X.y",
                           "--trace nan --watch X.y", "--trace inf --watch X.y"}) {
    SCOPED_TRACE(args);
    const Outcome run = Run(SimArgs(std::string("--frames 1 ") + args));
    EXPECT_NE(run.exit, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  const Outcome run = Run(SimArgs("--frames 6 --trace 0.05 --watch Nowhere#shown"));
  ASSERT_EQ(run.exit, 0) << run.err;
  const auto report = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_FALSE(report.is_discarded()) << run.out;
  // Six frames last 0.1 seconds and a row is due every 3 frames, so there are rows at frames 0, 3
  // and 6: the start and the end both count. A watched object that does not exist gives null in
  // each row and does not fail the run.
  EXPECT_EQ(report["trace"], nlohmann::json::parse(R"([{"t": 0, "Nowhere#shown": null},
      {"t": 0.05, "Nowhere#shown": null}, {"t": 0.1, "Nowhere#shown": null}])"));
}

TEST_F(Program, SimRefusesABadScreenSizeAndWritesNoReport) {
  // These cover a missing side, a zero or negative one, a third number, letters, a capital X, an
  // exponent and a number too large for a screen. The last entry is a pair of quotes for the
  // shell, which passes it on as an empty argument.
  for (const char* screen :
       {"1080", "x1920", "1080x", "0x1920", "1080x0", "-1080x1920", "1080x-5", "1080x1920x2", "axb",
        "1080X1920", "1e3x1920", "99999999999x1920", "''"}) {
    SCOPED_TRACE(screen);
    const fs::path report = dir_ / "report.json";
    const Outcome run =
        Run(SimArgs(std::string("--screen ") + screen + " --out '" + report.string() + "'"));
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find("--screen takes WIDTHxHEIGHT"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(report));
  }
  // A good size passes, so the refusals above come from the values and not from the option itself.
  EXPECT_EQ(Run(SimArgs("--frames 1 --screen 720x1280")).exit, 0);
}

// The exit code tells the two kinds of failure apart: 2 when an input script is missing or bad, 1
// when the scene cannot be loaded.
TEST_F(Program, ASimThatCannotStartSaysWhyAndWritesNoReport) {
  const fs::path report = dir_ / "report.json";
  const std::string out = " --out '" + report.string() + "'";
  const fs::path script = Write("bad.jsonl", R"({"t": 0, "key": "A", "down": true}
{"t": 0.5, "pointer": "press", "x": 1, "y": 2}
)");
  struct Case {
    std::string args;
    std::string scene;
    int exit;
    const char* message;
  };
  const Case cases[] = {
      {"--input '" + script.string() + "'", "Empty", 2,
       "bad.jsonl: input line 2: the phase must be"},
      {"--input '" + (dir_ / "missing.jsonl").string() + "'", "Empty", 2,
       "cannot read the input script"},
      {"", "Broken", 1,
       "CONTENT: Scenes/Broken.json: /objects/0/components/0/text: expected a string"},
      {"", "Nowhere", 1, R"(the scene "Nowhere" could not be loaded)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args + c.scene);
    const Outcome run = Run(SimArgs(c.args + out, c.scene));
    EXPECT_EQ(run.exit, c.exit);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(report));
    // The reason belongs on standard error; standard output stays empty for those who read a
    // report from it.
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
}

TEST_F(Program, ValidatePassesTheShippedContent) {
  const Outcome run = Run("validate --content '" ZARQ_CONTENT_DIR "'");
  EXPECT_EQ(run.exit, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("is valid"), std::string::npos) << run.out;
}

TEST_F(Program, ValidateFailsWithAFilePointerMessageLine) {
  const Outcome run = Run("validate --content '" ZARQ_TEST_FIXTURES "/program'");
  EXPECT_EQ(run.exit, 1);
  // The whole output is compared, so this file must stay the only faulty one in the fixture
  // folder. The findings go to standard output and their count to standard error.
  EXPECT_EQ(run.out, "Scenes/Broken.json: /objects/0/components/0/text: expected a string\n");
  EXPECT_NE(run.err.find("1 error(s)"), std::string::npos) << run.err;

  // A folder that is not there counts as a finding, with exit code 1 and its line on standard
  // output.
  const Outcome missing = Run("validate --content '" + (dir_ / "nowhere").string() + "'");
  EXPECT_EQ(missing.exit, 1);
  EXPECT_NE(missing.out.find("no content folder here"), std::string::npos) << missing.out;
}

TEST_F(Program, SimRefusesARunItCannotMakeWithOneLine) {
  const fs::path report = dir_ / "report.json";
  // One case gives this folder as the input script, so it has to exist.
  fs::create_directory(dir_ / "scripts");
  struct Case {
    std::string args;
    const char* message;
  };
  // Most cases break the range of one option. The case of 86400 seconds at 1000 frames a second
  // keeps within both ranges, but their product is 86400000 frames, over the limit of 10000000, so
  // the product needs a check of its own.
  const Case cases[] = {
      {"--seconds 1e12", "--seconds: takes a number from 0 to 86400, not 1e12"},
      {"--seconds 1e30", "--seconds: takes a number from 0 to 86400"},
      {"--seconds nan", "--seconds: takes a number from 0 to 86400, not nan"},
      {"--seconds inf", "--seconds: takes a number from 0 to 86400"},
      {"--seconds -1", "--seconds: takes a number from 0 to 86400"},
      {"--frames 99999999999999999999", "--frames: takes a number from 0 to 10000000"},
      {"--frames 10000001", "--frames: takes a number from 0 to 10000000"},
      {"--frames 1.5", "--frames"},
      {"--fps nan", "--fps: takes a number from 1 to 1000, not nan"},
      {"--fps 0", "--fps: takes a number from 1 to 1000"},
      {"--fps 1e9", "--fps: takes a number from 1 to 1000"},
      {"--seconds 86400 --fps 1000", "would run more than 10000000 frames"},
      {"--input '" + (dir_ / "scripts").string() + "'", "scripts is a folder, not a file"},
      {"--no-such-option", "--no-such-option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome run = Run(SimArgs(c.args + " --out '" + report.string() + "'"));
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Counting line ends proves that the message is a single line, with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_FALSE(fs::exists(report));
  }
  // The highest frame rate is itself allowed: this run has 500 frames.
  EXPECT_EQ(Run(SimArgs("--seconds 0.5 --fps 1000")).exit, 0);
}

// All the bad files lie in one folder and are checked in one run, so the test also shows that one
// of them does not keep the others from being reported.
TEST_F(Program, ValidateReportsWhatItCannotReadOrWouldNeverFinish) {
  const fs::path content = dir_ / "content";
  fs::create_directories(content / "Loop");
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(content / name, std::ios::binary) << text;
  };
  // A template may instance itself directly, as here, or by way of another, as A and B do below.
  // Loading either without a check would never end.
  write("Self.json", R"({"name": "Self", "children": [{"instance": "Self"}]})");
  write("Loop/A.json", R"({"name": "A", "children": [{"instance": "Loop/B"}]})");
  write("Loop/B.json", R"({"instance": "Loop/A"})");
  write("Twice.json", R"({"name": "T", "name": "U"})");
  write("Far.json", R"({"name": "F", "position": [0, 1e39, 0]})");
  // Builds 15000 nested children and then closes them all, so the text is well-formed JSON and
  // only its depth, far over the limit of 512, is wrong.
  std::string deep = R"({"name": "D")";
  for (int level = 0; level < 15000; ++level) deep += R"(, "children": [{"name": "N")";
  for (int level = 0; level < 15000; ++level) deep += "}]";
  write("Deep.json", deep + "}");
  // The target is relative to the link's own folder, so the link points to itself and can never be
  // opened.
  fs::create_symlink("Link.json", content / "Link.json");
  // This link leads to the folder that holds the content folder, so a walk that followed it would
  // come back to the content again and again.
  fs::create_directory_symlink("..", content / "Ring");
  const bool privileged = ::geteuid() == 0;  // reads any folder whatever its permissions
  if (!privileged) {
    fs::create_directory(content / "Locked");
    fs::permissions(content / "Locked", fs::perms::none);
  }
  const Outcome run = Run("validate --content '" + content.string() + "'");
  // Given back straight after the run, before the checks, so that the folder can be opened again
  // when it is cleared away.
  if (!privileged) fs::permissions(content / "Locked", fs::perms::owner_all);
  EXPECT_EQ(run.exit, 1) << run.err;
  // Each entry is looked for on its own, in no set order. The deep file has two entries because
  // the path between its start and its message is too long to write out.
  for (const char* line : {
           "Deep.json: /children/0/children/0/",
           "nested deeper than 512 levels\n",
           "Far.json: /position: expected a float: this number is past the float range",
           "Link.json: /: cannot be read: Too many levels of symbolic links\n",
           "Loop/A.json: /children/0/instance: the template \"Loop/B\" could not be loaded: "
           "Loop/B.json: /instance: the template \"Loop/A\" instances itself: "
           "Loop/A -> Loop/B -> Loop/A\n",
           "Loop/B.json: /instance: the template \"Loop/A\" could not be loaded: ",
           "Self.json: /children/0/instance: the template \"Self\" instances itself: Self -> "
           "Self\n",
           "Twice.json: /name: the key \"name\" is given twice in one object\n",
       })
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
  if (!privileged) {
    EXPECT_NE(run.out.find("Locked/: /: this folder cannot be read: Permission denied"),
              std::string::npos)
        << run.out;
  }
}

// In this process, where the fixture's component type is known: one dangling reference in a
// folder of otherwise good files, a scene among them with a lookup only scenes may have.
TEST_F(Program, ValidateNamesADanglingReference) {
  // The program takes writable char pointers, as main does, so the arguments are kept in strings
  // that outlive the call.
  std::string arg0 = "zarq", arg1 = "validate", arg2 = "--content",
              arg3 = ZARQ_TEST_FIXTURES "/validate";
  char* argv[] = {arg0.data(), arg1.data(), arg2.data(), arg3.data()};
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // Output is captured around this call and taken back before the checks, so that their own
  // messages are not caught with it.
  const int exit = RunProgram(4, argv);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(exit, 1);
  // Equality with the whole output also proves that the good files in the folder, the scene
  // included, give no findings.
  EXPECT_EQ(out, "Holder.json: /components/0/target: no object at \"Holder/Nope\" in this file\n");
  EXPECT_NE(err.find("1 error(s)"), std::string::npos) << err;
}

}  // namespace
}  // namespace zarq
