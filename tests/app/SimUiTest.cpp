// The sim script's "press" line: what it reads and what it refuses.
#include <gtest/gtest.h>

#include <sstream>

#include "app/InputScript.h"

namespace zarq {
namespace {

std::optional<std::vector<ScriptEvent>> ParseLine(const std::string& line, std::string* error) {
  std::istringstream text(line);
  return ParseInputScript(text, error);
}

TEST(SimUiScript, APressNamesTheControlItTaps) {
  std::string error;
  const auto events =
      ParseLine(R"({"t": 3.5, "press": "ZarqPrefab/GameUI/HUD/PauseButton"})", &error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 1u);
  EXPECT_EQ((*events)[0].kind, ScriptEvent::Kind::Press);
  EXPECT_EQ((*events)[0].name, "ZarqPrefab/GameUI/HUD/PauseButton");
  EXPECT_DOUBLE_EQ((*events)[0].t, 3.5);

  // An empty path and a number get the same refusal. The last case has a valid path but adds `x`,
  // which a pointer line takes and a press does not.
  for (const auto& [line, why] : std::vector<std::pair<std::string, std::string>>{
           {R"({"t": 1, "press": ""})", "names the path of a control"},
           {R"({"t": 1, "press": 3})", "names the path of a control"},
           {R"({"t": 1, "press": "Menu/Play", "x": 1})", R"(unexpected key "x")"}}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(ParseLine(line, &error));
    EXPECT_NE(error.find("input line 1: "), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace zarq
