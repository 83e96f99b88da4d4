#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A date and time as ticks of 100 ns since the start of year 1. It carries no time zone.
struct DateTime {
  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
  static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;  // the end of year 9999

  struct Calendar {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  // The system's clock, or the manual one in a run that has it.
  static DateTime Now();
  static DateTime UtcNow();

  // None for a date that does not exist.
  static std::optional<DateTime> FromCalendar(const Calendar& calendar);

  // Reads "26/12/2026 17:09:37" (day first), "2026-12-26T17:09:37.5Z" and "Sat, 26 Dec 2026 17:09:37 GMT", with or
  // without the time or its seconds, and the two older forms of a web date, "Saturday, 26-Dec-26 17:09:37 GMT" and
  // "Sat Dec 26 17:09:37 2026". A text that names its zone, or is in the last form, which is in UTC, is converted to
  // local time. A two-digit year is 1950 to 2049, except in a text that names its zone: there it is the one that is at
  // most 50 years ahead of now. A second of 60, a leap second, is the last moment of its minute.
  static std::optional<DateTime> Parse(std::string_view text);

  // These treat ticks outside 0 to MAX_TICKS as the nearer end, and stay within that range.
  Calendar ToCalendar() const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(DateTime earlier) const;
  DateTime UtcToLocal() const;

  auto operator<=>(const DateTime&) const = default;

  int64_t ticks = 0;
};

// "26/12/2026 17:09:37", which Parse reads back.
std::string ToText(DateTime time);
