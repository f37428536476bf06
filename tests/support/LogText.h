#pragma once
// The log's lines as text, to print beside a failed check or to compare as a list.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace zarq::test {

inline std::vector<std::string> LogLines(const Log& log) {
  std::vector<std::string> lines;
  for (const LogLine& line : log.lines()) lines.push_back(line.text);
  return lines;
}

// One line of text each, in order.
inline std::string LogText(const Log& log) {
  std::string text;
  for (const LogLine& line : log.lines()) text += line.text + "\n";
  return text;
}

}  // namespace zarq::test
