#pragma once
// Local wall-clock time. The game counts days and builds keys from dates ("yyyyMMdd"), so
// dates are plain calendar values in the player's time zone; daylight-saving shifts are the
// system's business.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace zarq {

class Time;

struct LocalDateTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59

  // A real date of the proleptic Gregorian calendar and a time of day.
  bool IsValid() const;
  [[nodiscard]] LocalDateTime AddDays(std::int64_t days) const;
  [[nodiscard]] LocalDateTime AddSeconds(std::int64_t seconds) const;

  // Replaces yyyy, MM, dd, HH, mm and ss by the zero-padded fields; other characters stay.
  std::string Format(std::string_view pattern) const;
  // "YYYY-MM-DDTHH:MM:SS"
  std::string ToIso() const;
  // Exactly the ToIso form with a real date and time; anything else is nullopt.
  static std::optional<LocalDateTime> ParseIso(std::string_view text);

  // Field by field from the year down is the chronological order.
  auto operator<=>(const LocalDateTime&) const = default;
};

class Clock : public Service {
 public:
  // The system's local time.
  Clock() = default;
  // `start`, moved on by the real time since start-up of `time` (whole seconds), so a `sim`
  // run sees the same dates on every machine.
  Clock(LocalDateTime start, const Time* time) : start_(start), time_(time), fixed_(true) {}

  LocalDateTime Now() const;

 private:
  LocalDateTime start_;
  const Time* time_ = nullptr;
  bool fixed_ = false;
};

}  // namespace zarq
