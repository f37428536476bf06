#include "engine/core/Log.h"

#include <algorithm>

namespace zarq {

void Log::Write(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  for (const Sink& sink : sinks_) sink(lines_.back());
}

bool Log::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.text.find(text) != std::string::npos;
  });
}

}  // namespace zarq
