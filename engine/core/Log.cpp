/*
 * Stores the characters of all lines in one string, with an entry per line giving level, offset
 * and size. Writing passes the line to the sinks at once, while lines() builds LogLine copies on
 * demand.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace zarq {
namespace {
// Room for a session's lines before a frame has to grow it.
constexpr std::size_t kLineRoom = 1024;
constexpr std::size_t kTextRoom = 64 * 1024;
}  // namespace

Log::Log() {
  entries_.reserve(kLineRoom);
  text_.reserve(kTextRoom);
}

void Log::Write(LogLevel level, std::string_view text) {
  // Comes before the append, while the text's size is still the new line's start. Offsets stay
  // right when the string moves as it grows.
  entries_.push_back(
      {level, static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())});
  text_.append(text);
  if (sinks_.empty()) return;
  const LogLine line{level, std::string(text)};
  for (const Sink& sink : sinks_) sink(line);
}

std::string_view Log::TextOf(const Entry& entry) const {
  return std::string_view(text_).substr(entry.offset, entry.size);
}

const std::vector<LogLine>& Log::lines() const {
  // Converts only lines added since the last call, which relies on Clear emptying both vectors
  // together.
  for (std::size_t i = lines_.size(); i < entries_.size(); ++i)
    lines_.push_back({entries_[i].level, std::string(TextOf(entries_[i]))});
  return lines_;
}

bool Log::Contains(std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return TextOf(entry).find(text) != std::string_view::npos;
  });
}

void Log::Clear() {
  entries_.clear();
  text_.clear();
  lines_.clear();
}

}  // namespace zarq
