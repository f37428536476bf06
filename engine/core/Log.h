#pragma once
// The engine log. The game's own diagnostic lines go in verbatim; the engine's lines carry a
// module tag ("CONTENT: Levels/Lv3: ..."). Sinks receive every line; tests capture them.
#include <cstdint>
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

  Log();
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  // Every line written so far, in order; the sim report prints them.
  const std::vector<LogLine>& lines() const;
  bool Contains(std::string_view text) const;
  void Clear();
  // Also echo every line elsewhere (standard error on the desktop).
  void AddSink(Sink sink) { sinks_.push_back(std::move(sink)); }

 private:
  // Where a line's characters are in `text_`.
  struct Entry {
    LogLevel level;
    std::uint32_t offset;
    std::uint32_t size;
  };
  std::string_view TextOf(const Entry& entry) const;

  // The game logs as it plays (a zombie down, a saucer hit): its lines go one after another
  // into reserved room, and become LogLines only when they are read.
  std::string text_;
  std::vector<Entry> entries_;
  mutable std::vector<LogLine> lines_;
  std::vector<Sink> sinks_;
};

}  // namespace zarq
