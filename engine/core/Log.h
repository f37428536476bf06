#pragma once
// The engine log. The game's own diagnostic lines go in verbatim; the engine's lines carry a
// module tag ("CONTENT: Levels/Lv3: ..."). Sinks receive every line; tests capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarq {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  // Every line written so far, in order; the sim report prints them.
  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }
  // Also echo every line elsewhere (standard error on the desktop).
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

 private:
  std::vector<LogLine> lines_;
  std::vector<Sink> sinks_;
};

}  // namespace zarq
