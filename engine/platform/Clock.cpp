/*
 * Does calendar arithmetic and text conversion on plain date and time fields, and supplies the
 * current local time. Sums turn the fields into a count of seconds with no time zone and back
 * again, so month ends and leap days carry by themselves and a day always has 24 hours. Now either
 * moves a fixed start on along that same path or asks the system.
 */
#include "engine/platform/Clock.h"

#include <fmt/core.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Time.h"

namespace zarq {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day Date(const LocalDateTime& value) {
  return chrono::year{value.year} / chrono::month{static_cast<unsigned>(value.month)} /
         chrono::day{static_cast<unsigned>(value.day)};
}

chrono::sys_seconds ToSeconds(const LocalDateTime& value) {
  return chrono::sys_days{Date(value)} + chrono::hours{value.hour} + chrono::minutes{value.minute} +
         chrono::seconds{value.second};
}

LocalDateTime FromSeconds(chrono::sys_seconds point) {
  // Floor rounds towards the past, so the time of day is never negative before 1970: -1 second
  // becomes 1969-12-31 23:59:59.
  const chrono::sys_days day = chrono::floor<chrono::days>(point);
  const chrono::year_month_day date{day};
  const chrono::hh_mm_ss<chrono::seconds> time{point - day};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

// The digits of text[at, at + count), or -1 if any of them is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool LocalDateTime::IsValid() const {
  // The plain ranges come first because Date converts to unsigned and chrono keeps months and days
  // in small types; ok() then refuses days such as 30 February.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         Date(*this).ok() && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
         second >= 0 && second <= 59;
}

LocalDateTime LocalDateTime::AddDays(std::int64_t days) const {
  return FromSeconds(ToSeconds(*this) + chrono::days{days});
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
  return FromSeconds(ToSeconds(*this) + chrono::seconds{seconds});
}

std::string LocalDateTime::Format(std::string_view pattern) const {
  struct Token {
    std::string_view name;
    int value;
    int width;
  };
  const Token tokens[] = {{"yyyy", year, 4}, {"MM", month, 2},  {"dd", day, 2},
                          {"HH", hour, 2},   {"mm", minute, 2}, {"ss", second, 2}};
  std::string text;
  while (!pattern.empty()) {
    const Token* match = nullptr;
    for (const Token& token : tokens) {
      // Case tells MM (month) from mm (minute). There is no escape, so a token inside a word is
      // replaced too: "comma" loses its "mm" to the minute.
      if (pattern.starts_with(token.name)) {
        match = &token;
        break;
      }
    }
    if (match) {
      text += fmt::format("{:0{}}", match->value, match->width);
      pattern.remove_prefix(match->name.size());
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string LocalDateTime::ToIso() const {
  return Format("yyyy-MM-ddTHH:mm:ss");
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
  // The length is tested first, which makes the fixed positions here and in Digits valid to read.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const LocalDateTime value{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                            Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
  if (!value.IsValid()) return std::nullopt;
  return value;
}

LocalDateTime Clock::Now() const {
  if (fixed_) {
    const double elapsed = time_ ? time_->realTimeSinceStartup() : 0.0;
    // Only whole seconds count: 59.9 elapsed seconds add 59. Without a time source the clock
    // stands still at its start.
    return start_.AddSeconds(static_cast<std::int64_t>(std::floor(elapsed)));
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second reads as the last second of its minute, so every value stays valid.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

}  // namespace zarq
