// The sim's input script: every kind of event reads into its fields, and a bad line stops the
// whole script with its line number and what is wrong.
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zarq {
namespace {

// Wraps the text in a stream, which is what the parser reads. The result is empty when the script
// is refused, and the reason is then in error.
std::optional<std::vector<ScriptEvent>> Parse(const std::string& text, std::string* error) {
  std::istringstream stream(text);
  return ParseInputScript(stream, error);
}

// One script holds all the kinds, parsed in one go, so the test also shows that events of
// different kinds can follow each other and that both line endings are taken.
TEST(InputScript, EveryKindOfEventReadsIntoItsFields) {
  const std::string text =
      R"({"t": 0.5, "pointer": "down", "x": 540, "y": 400})"
      "\n"
      R"({"t": 0.6, "touch": {"id": 1, "phase": "move", "x": 560.5, "y": 400}})"
      "\n\n   \r\n"
      R"({"t": 1, "key": "J", "down": true})"
      "\r\n"
      R"({"t": 1, "axis": "Horizontal", "value": -1})"
      "\n"
      R"({"t": 2.0, "call": "Canvas/Next#UIButton.Press", "arg": 3})"
      "\n"
      R"({"t": 2.5, "call": "Menu#Shop.Open"})"
      "\n"
      R"({"t": 5.0, "app": "pause"})"
      "\n"
      R"({"t": 0, "touch": {"phase": "up", "id": -3, "x": 0, "y": 0}})";
  std::string error;
  const auto events = Parse(text, &error);
  // The checks below dereference the result, so the test has to stop here when there is none.
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 8u);
  const auto& e = *events;
  using Kind = ScriptEvent::Kind;

  EXPECT_EQ(e[0].kind, Kind::Pointer);
  EXPECT_EQ(e[0].line, 1);
  EXPECT_EQ(e[0].t, 0.5);
  EXPECT_EQ(e[0].phase, "down");
  EXPECT_EQ(e[0].x, 540.0f);
  EXPECT_EQ(e[0].y, 400.0f);

  EXPECT_EQ(e[1].kind, Kind::Touch);
  EXPECT_EQ(e[1].fingerId, 1);
  EXPECT_EQ(e[1].phase, "move");
  EXPECT_EQ(e[1].x, 560.5f);

  // Blank lines count: line numbers are the file's own.
  EXPECT_EQ(e[2].kind, Kind::Key);
  EXPECT_EQ(e[2].line, 5);
  EXPECT_EQ(e[2].name, "J");
  EXPECT_TRUE(e[2].down);

  EXPECT_EQ(e[3].kind, Kind::Axis);
  EXPECT_EQ(e[3].name, "Horizontal");
  EXPECT_EQ(e[3].value, -1.0f);

  EXPECT_EQ(e[4].kind, Kind::Call);
  EXPECT_EQ(e[4].name, "Canvas/Next#UIButton.Press");
  EXPECT_EQ(e[4].arg, 3);
  // The second call gives no argument. It reads as a JSON null, which keeps it apart from a call
  // that passes 0.
  EXPECT_TRUE(e[5].arg.is_null());

  EXPECT_EQ(e[6].kind, Kind::App);
  EXPECT_EQ(e[6].phase, "pause");

  // A finger id may be negative, and the keys inside the touch object may come in either order:
  // here the phase stands before the id.
  EXPECT_EQ(e[7].fingerId, -3);
  EXPECT_EQ(e[7].phase, "up");
  // The last event has time 0 although the one before it has 5.0: events stay in the order of the
  // file and are not sorted by time.
  EXPECT_EQ(e[7].line, 10);

  // The long script above covers only "pause", so the other two app phases are read here, each
  // from a script of one line.
  for (const char* app : {"resume", "quit"}) {
    const auto one = Parse(std::string(R"({"t": 0, "app": ")") + app + "\"}", &error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(one->at(0).phase, app);
  }
  // A script with no lines is a good one: the result is present and holds no events, unlike the
  // missing result of a refused script.
  const auto empty = Parse("", &error);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(InputScript, ABadLineIsAnErrorNamingItsLineNumber) {
  // The second member is a fragment of the expected message, not the whole of it, so the wording
  // around it may change freely.
  struct Case {
    const char* line;
    const char* why;
  };
  // Several cases sit on a limit. 1e39 is a good double but past the float range (about 3.4e38),
  // so it is refused like a missing coordinate, while 1e400 is past the double range too and
  // already fails as JSON. 4294967296 is 2 to the power 32, one more than 32 bits can hold. A key
  // given twice is an error of its own, reported with its path, and an unknown key is refused even
  // when all the needed ones are there.
  const Case cases[] = {
      {R"({"t": 0.5, "pointer": "down", "x": 1)", "not valid JSON"},
      {R"([0.5, "pointer"])", "expected a JSON object"},
      {R"({"pointer": "down", "x": 1, "y": 2})", "needs \"t\""},
      {R"({"t": "0.5", "pointer": "down", "x": 1, "y": 2})", "needs \"t\""},
      {R"({"t": -0.1, "pointer": "down", "x": 1, "y": 2})", "needs \"t\""},
      {R"({"t": 1})", "names no event"},
      {R"({"t": 1, "swipe": "left"})", "names no event"},
      {R"({"t": 1, "pointer": "press", "x": 1, "y": 2})",
       R"(the phase must be "down", "move" or "up")"},
      {R"({"t": 1, "pointer": "down", "x": 1})", R"(needs "x" and "y")"},
      {R"({"t": 1, "pointer": "down", "x": 1e39, "y": 2})", R"(needs "x" and "y")"},
      {R"({"t": 1e400, "pointer": "down", "x": 1, "y": 2})", "number overflow"},
      {R"({"t": 1, "axis": "Horizontal", "value": -1e39})", "\"value\" (a number)"},
      {R"({"t": 1, "touch": {"id": 4294967296, "phase": "down", "x": 1, "y": 2}})",
       "\"id\" (a whole number)"},
      {R"({"t": 1, "t": 2, "pointer": "down", "x": 1, "y": 2})",
       "/t: the key \"t\" is given twice in one object"},
      {R"({"t": 1, "touch": {"id": 1, "phase": "down", "phase": "up", "x": 1, "y": 2}})",
       "/touch/phase: the key \"phase\" is given twice"},
      {R"({"t": 1, "pointer": "down", "x": "1", "y": 2})", R"(needs "x" and "y")"},
      {R"({"t": 1, "pointer": "down", "x": 1, "y": 2, "z": 3})", R"(unexpected key "z")"},
      {R"({"t": 1, "pointer": "down", "x": 1, "y": 2, "key": "J"})", R"(unexpected key "key")"},
      {R"({"t": 1, "touch": {"phase": "down", "x": 1, "y": 2}})", R"(needs "id")"},
      {R"({"t": 1, "touch": {"id": 1.5, "phase": "down", "x": 1, "y": 2}})", R"(needs "id")"},
      {R"({"t": 1, "touch": {"id": 1, "phase": "hold", "x": 1, "y": 2}})", "the phase must be"},
      {R"({"t": 1, "touch": {"id": 1, "phase": "down", "y": 2}})", R"(needs "x" and "y")"},
      {R"({"t": 1, "touch": [1, "down", 1, 2]})", R"(needs "id")"},
      {R"({"t": 1, "touch": {"id": 1, "phase": "down", "x": 1, "y": 2}, "x": 1})",
       R"(unexpected key "x")"},
      {R"({"t": 1, "key": "J"})", R"(needs "key" (a string) and "down")"},
      {R"({"t": 1, "key": "J", "down": 1})", R"(and "down" (true or false))"},
      {R"({"t": 1, "key": 74, "down": true})", R"(needs "key" (a string))"},
      {R"({"t": 1, "axis": "Horizontal", "value": "-1"})", R"("value" (a number))"},
      {R"({"t": 1, "axis": "Horizontal"})", R"("value" (a number))"},
      {R"({"t": 1, "call": "Menu.Open"})", "OBJECTPATH#Component.Operation"},
      {R"({"t": 1, "call": "#Shop.Open"})", "OBJECTPATH#Component.Operation"},
      {R"({"t": 1, "call": "Menu#Shop"})", "OBJECTPATH#Component.Operation"},
      {R"({"t": 1, "call": "Menu#.Open"})", "OBJECTPATH#Component.Operation"},
      {R"({"t": 1, "call": "Menu#Shop."})", "OBJECTPATH#Component.Operation"},
      {R"({"t": 1, "call": 5})", "OBJECTPATH#Component.Operation"},
      {R"({"t": 1, "call": "Menu#Shop.Open", "args": 3})", R"(unexpected key "args")"},
      {R"({"t": 1, "app": "sleep"})", R"("app" is "pause", "resume" or "quit")"},
      {R"({"t": 1, "app": "quit", "now": true})", R"(unexpected key "now")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Two good lines and a blank one come first, so the bad one is line 4.
    const std::string text = std::string(R"({"t": 0, "key": "A", "down": true})") + "\n" +
                             R"({"t": 0.1, "app": "pause"})" + "\n\n" + c.line + "\n" +
                             R"({"t": 9, "app": "quit"})" + "\n";
    std::string error;
    // The lines around the bad one are good, so a parser that skipped it would return events and
    // fail here.
    EXPECT_FALSE(Parse(text, &error));
    // Searching backwards from position 0 can only match at the start, so this asks that the
    // message begins with the line number.
    EXPECT_EQ(error.rfind("input line 4: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace zarq
