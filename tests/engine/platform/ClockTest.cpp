/*
 * Checks calendar arithmetic, ISO parsing, formatting and the simulated clock. Most cases go in
 * and out as ISO text, so arithmetic tests also lean on the parser and on ToIso; a fault there
 * shows up across several tests. The clock test then joins the two halves: a fixed start time plus
 * the real time gathered by a Time object.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace zarq {
namespace {

// Parses text that a test expects to be valid. A failure is reported with the text, and a default
// value is returned so that the remaining cases still run.
LocalDateTime Iso(const char* text) {
  const std::optional<LocalDateTime> value = LocalDateTime::ParseIso(text);
  EXPECT_TRUE(value) << text;
  return value.value_or(LocalDateTime{});
}

TEST(ClockTest, AddDaysRollsOverMonthsYearsAndLeapDays) {
  struct Case {
    const char* from;
    int days;
    const char* to;
  };
  // The 365-day case starts on a leap day: 366 days would reach 1 March 2025, so 365 stop at 28
  // February.
  const Case cases[] = {
      {"2023-12-31T13:45:10", 1, "2024-01-01T13:45:10"},
      {"2024-01-01T13:45:10", -1, "2023-12-31T13:45:10"},
      {"2024-01-31T13:45:10", 1, "2024-02-01T13:45:10"},
      {"2024-02-28T13:45:10", 1, "2024-02-29T13:45:10"},
      {"2023-02-28T13:45:10", 1, "2023-03-01T13:45:10"},
      {"2024-03-01T13:45:10", -1, "2024-02-29T13:45:10"},
      {"1900-02-28T13:45:10", 1, "1900-03-01T13:45:10"},  // a century, not a leap year
      {"2000-02-28T13:45:10", 1, "2000-02-29T13:45:10"},  // every 400 years, a leap year
      {"2024-02-29T13:45:10", 365, "2025-02-28T13:45:10"},
      {"2024-04-30T13:45:10", 31, "2024-05-31T13:45:10"},
      {"2024-01-15T13:45:10", 0, "2024-01-15T13:45:10"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Iso(c.from).AddDays(c.days).ToIso(), c.to) << c.from << " + " << c.days << " days";
}

TEST(ClockTest, AddSecondsCarriesIntoMinutesHoursAndDays) {
  struct Case {
    const char* from;
    std::int64_t seconds;
    const char* to;
  };
  // Here 25 * 3600 + 61 is one day, one hour, one minute and one second, so 10:00:00 becomes
  // 11:01:01 on the next day. Negative amounts must borrow through every field, as in the step
  // back over New Year.
  const Case cases[] = {
      {"2023-12-31T23:59:59", 1, "2024-01-01T00:00:00"},
      {"2024-01-01T00:00:00", -1, "2023-12-31T23:59:59"},
      {"2024-02-28T23:59:30", 30, "2024-02-29T00:00:00"},
      {"2024-02-29T23:59:59", 1, "2024-03-01T00:00:00"},
      {"2024-06-10T10:00:00", 25 * 3600 + 61, "2024-06-11T11:01:01"},
      {"2024-01-01T00:00:00", 366LL * 86400, "2025-01-01T00:00:00"},
  };
  for (const Case& c : cases) {
    const LocalDateTime moved = Iso(c.from).AddSeconds(c.seconds);
    EXPECT_EQ(moved.ToIso(), c.to) << c.from << " + " << c.seconds << " s";
    // The order of the fields is the order of time.
    EXPECT_EQ(Iso(c.from) < moved, c.seconds > 0);
  }
}

TEST(ClockTest, ParseIsoAcceptsRealTimesOnly) {
  const LocalDateTime leapDay = Iso("2024-02-29T23:59:59");
  EXPECT_EQ(leapDay, (LocalDateTime{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(Iso("0001-01-01T00:00:00").ToIso(), "0001-01-01T00:00:00");

  // Beyond impossible dates, the list covers text that a lenient number reader would take: "+024"
  // and "-1" have the right width but contain a sign, and "1a" begins with a digit. Every position
  // has to be checked as a digit or its exact separator, and nothing may follow the seconds.
  const char* rejected[] = {
      "",
      "garbage",
      "2023-02-29T12:00:00",  // not a leap year
      "2024-02-30T12:00:00",
      "2024-04-31T12:00:00",
      "2024-13-01T12:00:00",
      "2024-00-10T12:00:00",
      "2024-01-00T12:00:00",
      "2024-01-01T24:00:00",
      "2024-01-01T23:60:00",
      "2024-01-01T23:59:60",
      "0000-01-01T00:00:00",
      "2024-1-01T12:00:00",
      "2024-01-01 12:00:00",
      "2024-01-01T12:00:00Z",
      "2024-01-01T12:00:0",
      "+024-01-01T12:00:00",
      "2024-01-01T-1:00:00",
      "2024-01-01T1a:00:00",
      "2024/01/01T12:00:00",
  };
  for (const char* text : rejected) EXPECT_FALSE(LocalDateTime::ParseIso(text)) << text;
}

TEST(ClockTest, FormatReplacesEachTokenWithItsPaddedField) {
  // Each field is short of its full width, so missing padding would show. Month 3 and minute 8
  // differ, which catches MM and mm being mixed up.
  const LocalDateTime value{987, 3, 5, 7, 8, 9};
  EXPECT_EQ(value.Format("yyyyMMdd"), "09870305");
  EXPECT_EQ(value.Format("yyyyMMddHHmmss"), "09870305070809");
  EXPECT_EQ(value.Format("dd.MM.yyyy HH:mm"), "05.03.0987 07:08");
  // Anything that is not a whole token is kept as it is.
  EXPECT_EQ(value.Format("yy M d H m s-"), "yy M d H m s-");
  EXPECT_EQ(value.Format(""), "");
  EXPECT_EQ(value.ToIso(), "0987-03-05T07:08:09");
}

TEST(ClockTest, SimClockAdvancesWithRealTimeNotGameTime) {
  Time time;
  // The clock is given the address of time, which is declared first and so outlives it.
  const Clock clock(Iso("2024-12-31T23:59:58"), &time);
  EXPECT_EQ(clock.Now().ToIso(), "2024-12-31T23:59:58");

  time.SetTimeScale(0.0f);  // a paused game still sees the hours pass
  // Quarter seconds are exact in binary, so seven frames give exactly 1.75 and the eighth exactly
  // 2. That last one carries 23:59:58 over midnight into the new year.
  for (int frame = 0; frame < 7; ++frame) time.BeginFrame(0.25);
  EXPECT_EQ(clock.Now().ToIso(), "2024-12-31T23:59:59");  // 1.75 s: whole seconds only
  time.BeginFrame(0.25);
  EXPECT_EQ(clock.Now().ToIso(), "2025-01-01T00:00:00");

  // Without a start time the result is not fixed by the test, so only its validity is checked.
  EXPECT_TRUE(Clock().Now().IsValid());
}

}  // namespace
}  // namespace zarq
