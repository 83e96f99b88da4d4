/*
 * Turns ticks into calendar fields and text and back, with std::chrono doing the day count. Parse
 * matches lowered text against one pattern and falls back to ParseAsctime; both pass their fields
 * through FromReadCalendar to FromCalendar, which turns down a date that does not exist. A text
 * with a zone is brought to UTC first and then to local time. UtcNow prefers the Clock's manual
 * date, so Now and the guess at a two-digit year follow it too. Arithmetic on ticks stops at the
 * ends of the range instead of overflowing.
 */
#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <regex>
#include <tuple>

#include "platform/text/text.h"
#include "platform/time/clock.h"

namespace {

using namespace std::chrono;

constexpr sys_days FIRST_DAY = year(1) / 1 / 1;
// The first day lies before 1970, so its count is negative and the minus sign makes the epoch
// positive: 62,135,596,800 seconds after the start of year 1.
constexpr DateTime UNIX_EPOCH{-seconds(FIRST_DAY.time_since_epoch()).count() * DateTime::TICKS_PER_SECOND};
constexpr size_t LONGEST_TEXT = 80;

int64_t InRange(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS); }
// Digits that ParseInt cannot read count as 0, so a date without a time is read as midnight.
int Number(const std::ssub_match& digits) { return Text::ParseInt(digits.str()).value_or(0); }

// Expects lower case. A word that is no month gives 0, which FromCalendar turns down, so the
// caller needs no check of its own.
int MonthNumber(const std::string& text) {
  constexpr std::string_view NAMES[] = {"january", "february", "march",     "april",   "may",      "june",
                                        "july",    "august",   "september", "october", "november", "december"};
  for (int i = 0; i < 12; ++i) {
    if (text == NAMES[i] || text == NAMES[i].substr(0, 3)) return i + 1;
  }
  return Text::ParseInt(text).value_or(0);
}

// Seconds east of Greenwich for "z", "gmt", "+01:00" or "-0530".
int ZoneOffset(const std::string& zone) {
  // Division and remainder both keep the sign: "-0530" becomes -530, then -5 hours and -30
  // minutes, which is -19800. A zone that is a word has no number and counts as 0.
  const int digits = Text::ParseInt(Text::Replace(zone, ":", "")).value_or(0);
  return digits / 100 * 3600 + digits % 100 * 60;
}

// A clock that counts leap seconds shows 23:59:60 in a minute of 61 seconds, and a web date may say so. The ticks count
// none, so such a second, whatever its fraction, is read as the last moment of its minute.
std::optional<DateTime> FromReadCalendar(DateTime::Calendar calendar, double fraction = 0) {
  constexpr int LEAP_SECOND = 60;
  const bool isLeapSecond = calendar.second == LEAP_SECOND;
  // FromCalendar takes seconds up to 59, so 60 is lowered to pass it, while 61 still fails.
  if (isLeapSecond) calendar.second = LEAP_SECOND - 1;
  const std::optional<DateTime> time = DateTime::FromCalendar(calendar);
  if (!time) return std::nullopt;
  return isLeapSecond ? DateTime{time->ticks + DateTime::TICKS_PER_SECOND - 1} : time->AddSeconds(fraction);
}

// The form of the C library's asctime, which HTTP still lets a server send: "Sun Nov  6 08:49:37 1994", in UTC.
std::optional<DateTime> ParseAsctime(const std::string& lowered) {
  // Static, since building a regex is costly. The weekday must be three letters but is not
  // compared with the date.
  static const std::regex PATTERN(R"([a-z]{3} ([a-z]{3}) +(\d{1,2}) (\d\d):(\d\d):(\d\d) (\d{4}))");
  enum Group { MONTH = 1, DAY, HOUR, MINUTE, SECOND, YEAR };
  std::smatch match;
  if (!std::regex_match(lowered, match, PATTERN)) return std::nullopt;
  const std::optional<DateTime> time =
      FromReadCalendar({Number(match[YEAR]), MonthNumber(match[MONTH]), Number(match[DAY]), Number(match[HOUR]),
                        Number(match[MINUTE]), Number(match[SECOND])});
  return time ? std::optional(time->UtcToLocal()) : std::nullopt;
}

// A two-digit year of a date sent over the internet, such as "Sunday, 06-Nov-94 08:49:37 GMT", is the coming year with
// those digits, unless that is more than 50 years ahead: then it is the latest one past. A fixed century would take a
// date of last century for one far ahead, and keep a stale copy fresh for ever.
int YearNear(const DateTime::Calendar& date, const DateTime::Calendar& now) {
  const auto later = [](const DateTime::Calendar& a, const DateTime::Calendar& b) {
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second) >
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
  };
  DateTime::Calendar latest = now;
  latest.year += 50;
  DateTime::Calendar near = date;
  // Starts in the next century and steps back, so that late in a century the coming one can win.
  // With now in 2026, 94 starts as 2194, is later than the limit in 2076, and goes by 2094 to
  // 1994. With now in 2080, 10 stays 2110.
  near.year = now.year - now.year % 100 + 100 + date.year;
  while (later(near, latest)) near.year -= 100;
  return near.year;
}

}  // namespace

DateTime DateTime::Now() { return UtcNow().UtcToLocal(); }

DateTime DateTime::UtcNow() {
  if (const std::optional<DateTime> manual = Clock::Current().ManualDate()) return *manual;
  using Ticks = duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
  // The system clock counts from the Unix epoch, so its count in ticks is added to that of the
  // epoch.
  return {UNIX_EPOCH.ticks + duration_cast<Ticks>(system_clock::now().time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::FromCalendar(const Calendar& c) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  const year_month_day date{year(c.year), month(c.month), day(c.day)};
  // The plain ranges are tested before ok(), because chrono may store a month or day that is far
  // too large as some other value, which could pass. What is left for ok() is the length of the
  // month, such as 30 February.
  if (!within(c.year, 1, 9999) || !within(c.month, 1, 12) || !within(c.day, 1, 31) || !date.ok() ||
      !within(c.hour, 0, 23) || !within(c.minute, 0, 59) || !within(c.second, 0, 59)) {
    return std::nullopt;
  }
  const seconds total = sys_days(date) - FIRST_DAY + hours(c.hour) + minutes(c.minute) + seconds(c.second);
  return DateTime{total.count() * TICKS_PER_SECOND};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  static const std::regex PATTERN(
      R"((?:[a-z]+,? +)?(\d{1,4})[-/. ](\d{1,2}|[a-z]+)[-/. ](\d{1,4}))"
      R"((?:(?:t|,? +)(\d{1,2}):(\d\d)(?::(\d\d)(\.\d+)?)? *([ap]m)? *(z|gmt|utc|[-+]\d\d:?\d\d)?)?)");
  enum Group { FIRST = 1, MONTH, LAST, HOUR, MINUTE, SECOND, FRACTION, HALF_DAY, ZONE };

  const std::string lowered = Text::ToLower(Text::Trim(text));
  std::smatch match;
  // Tested before the match, since std::regex can take stack and time that grow with the text.
  if (lowered.size() > LONGEST_TEXT) return std::nullopt;
  if (!std::regex_match(lowered, match, PATTERN)) return ParseAsctime(lowered);

  // Four digits in front mean year, month, day; otherwise the day comes first and the year last.
  const bool isYearFirst = match[FIRST].length() == 4;
  Calendar calendar{Number(match[isYearFirst ? FIRST : LAST]),
                    MonthNumber(match[MONTH]),
                    Number(match[isYearFirst ? LAST : FIRST]),
                    Number(match[HOUR]),
                    Number(match[MINUTE]),
                    Number(match[SECOND])};
  // With the year in front it has four digits, so just a last group of one or two digits needs a
  // century. Without a zone 49 becomes 2049 and 50 becomes 1950.
  if (!isYearFirst && match[LAST].length() <= 2) {
    calendar.year = match[ZONE].matched ? YearNear(calendar, UtcNow().ToCalendar())
                                        : calendar.year + (calendar.year < 50 ? 2000 : 1900);
  }
  // 12 am becomes 0, 12 pm stays 12 and 5 pm becomes 17. An hour above 12 is already on the
  // 24-hour clock and is left alone.
  if (match[HALF_DAY].matched && calendar.hour <= 12) {
    calendar.hour = calendar.hour % 12 + (match[HALF_DAY] == "pm" ? 12 : 0);
  }

  const std::optional<DateTime> time = FromReadCalendar(calendar, Text::ParseDouble(match[FRACTION].str()).value_or(0));
  if (!time) return std::nullopt;
  // The offset is what the zone is ahead of UTC, so it is taken away: 17:09 at -0530 is 22:39 UTC.
  return match[ZONE].matched ? time->AddSeconds(-ZoneOffset(match[ZONE])).UtcToLocal() : time;
}

DateTime::Calendar DateTime::ToCalendar() const {
  // Clamped ticks are not negative, so the division rounds down, and the year stays within 1 to
  // 9999. The fraction of a second is dropped.
  const sys_seconds instant = FIRST_DAY + seconds(InRange(ticks) / TICKS_PER_SECOND);
  const year_month_day date(floor<days>(instant));
  const hh_mm_ss time(instant - floor<days>(instant));
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned(date.month())),
          static_cast<int>(unsigned(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

DateTime DateTime::AddSeconds(double secondsToAdd) const {
  constexpr double LIMIT = static_cast<double>(MAX_TICKS);
  // Clamped before rounding, because llround has no defined result for a value beyond 64 bits. Two
  // values of at most about 3.2e18 still add up within int64_t, and the outer InRange brings the
  // sum back.
  const double step = std::isnan(secondsToAdd) ? 0 : std::clamp(secondsToAdd * TICKS_PER_SECOND, -LIMIT, LIMIT);
  return {InRange(InRange(ticks) + std::llround(step))};
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracts as integers first; as doubles, ticks of this size would lose their last digits
  // before the subtraction.
  return static_cast<double>(InRange(ticks) - InRange(earlier.ticks)) / TICKS_PER_SECOND;
}

DateTime DateTime::UtcToLocal() const {
  const auto unixTime = static_cast<std::time_t>(SecondsSince(UNIX_EPOCH));
  std::tm local{};
  // tm_gmtoff is the offset in force at that very moment, summer time included. If the system
  // cannot convert the time, it stays in UTC.
  return localtime_r(&unixTime, &local) ? AddSeconds(static_cast<double>(local.tm_gmtoff)) : *this;
}

std::string ToText(DateTime time) {
  const DateTime::Calendar c = time.ToCalendar();
  return Format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.day, c.month, c.year, c.hour, c.minute, c.second);
}
