#include "platform/text/text.h"

#include "platform/geometry/vector.h"
#include "platform/text/append_within.h"
#include "platform/text/encoding.h"
#include "platform/time/clock.h"
#include "platform/time/date_time.h"
#include "support/run_test.h"

namespace {

TEST(TextTest, ValuesHaveOneTextForm) {
  EXPECT_EQ(Format("{} {} {} {} {} {}", true, 1 / 3.0f, 1 / 3.0, 1e10f, -0.0f, -INFINITY),
            "True 0.3333333 0.333333333333333 1E+10 0 -Infinity");
  EXPECT_EQ(Format("{} {} {:03}", LogLevel::Warning, Vector2(1, 2), 7), "Warning (1.0, 2.0) 007");
}

TEST(TextTest, NumbersMustFillTheText) {
  EXPECT_EQ(Text::ParseInt(" +12 "), 12);
  EXPECT_EQ(Text::ParseFloat("1E+10"), 1e10f);
  for (const char* text : {"", "7x", "1.5", "+-1", "2147483648"}) EXPECT_EQ(Text::ParseInt(text), std::nullopt) << text;
  EXPECT_EQ(Text::ParseDigits("007"), 7u);
  EXPECT_EQ(Text::ParseDigits("18446744073709551615"), UINT64_MAX);
  for (const char* text : {"", "18446744073709551616", "+5", " 5", "5 ", "-1", "5,5", "0x1", "1e3"}) {
    EXPECT_EQ(Text::ParseDigits(text), std::nullopt) << text;
  }
  EXPECT_THAT(Text::Split(",a,", ','), testing::ElementsAre("", "a", ""));
}

// Bytes that grow towards a limit in blocks, as a body without a length does: at no step may the room pass the limit,
// nor may the old room and the copy made of it when the room moves, or such a body takes twice the memory that it may.
TEST(TextTest, AppendingWithinALimitNeverTouchesMoreThanTheLimit) {
  const std::pair<size_t, size_t> cases[] = {{1000, 7}, {1 << 20, 1 << 14}, {(1 << 20) + 5, 1000}};
  for (const auto& [most, block] : cases) {
    std::string bytes;
    while (bytes.size() + block <= most) {
      const size_t room = bytes.capacity(), held = bytes.size();
      Text::AppendWithin(bytes, std::string(block, 'b'), most);
      ASSERT_LE(bytes.capacity(), most) << held << " bytes, towards " << most;
      if (bytes.capacity() != room) {
        ASSERT_LE(room + held, most) << "moving " << held << " bytes, towards " << most;
      }
    }
    EXPECT_EQ(bytes, std::string(bytes.size(), 'b'));
    EXPECT_GT(bytes.size() + block, most);
  }
}

TEST(TextTest, EncodingsRoundTripAndSurviveDamage) {
  EXPECT_EQ(Text::ToUtf16("aé€😀"), u"aé€😀");
  EXPECT_EQ(Text::FromUtf16(u"aé€😀"), "aé€😀");
  EXPECT_EQ(Text::ToUtf16("\xC0\x80z\xE2\x82"), u"\uFFFDz\uFFFD");
  EXPECT_EQ(Text::ToUpper("été да"), "ÉTÉ ДА");

  const std::pair<std::string, std::string> base64[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD", "//79"}};
  for (const auto& [bytes, text] : base64) {
    EXPECT_EQ(Text::ToBase64(bytes), text);
    EXPECT_EQ(Text::FromBase64(text), bytes);
  }
  for (const char* text : {"Zg=", "Z===", "Z=g=", "Zg!="}) EXPECT_EQ(Text::FromBase64(text), std::nullopt) << text;
  EXPECT_EQ(Text::UnescapeUrl("a+b%2F%zz%4"), "a b/%zz%4");
  EXPECT_EQ(Text::FromPercentEncoding("a+b%2f%00 "), std::string("a+b/\0 ", 6));
  for (const char* text : {"%zz", "a%4", "%", "%+1"}) EXPECT_EQ(Text::FromPercentEncoding(text), std::nullopt) << text;
}

using DateTimeTest = RunTest;

TEST_F(DateTimeTest, ReadsTheUsualFormsAndRefusesImpossibleDates) {
  const DateTime noon = *DateTime::FromCalendar({2024, 2, 29, 12, 30, 5});
  EXPECT_EQ(DateTime::FromCalendar({1970, 1, 1})->ticks, 621'355'968'000'000'000);
  EXPECT_EQ(ToText(noon), "29/02/2024 12:30:05");
  for (const char* text : {"29/02/2024 12:30:05", "2024-02-29T12:30:05", "29 February 2024 12:30:05 PM"}) {
    EXPECT_EQ(DateTime::Parse(text), noon) << text;
  }
  for (const char* text : {"Thu, 29 Feb 2024 12:30:05 GMT", "2024-02-29T07:00:05-05:30"}) {
    EXPECT_EQ(DateTime::Parse(text), noon.UtcToLocal()) << text;
  }
  for (const char* text : {"", "soon", "29/02/2023", "02/29/2024", "01/01/2024 24:00"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  EXPECT_EQ(noon.AddSeconds(1e300).ticks, DateTime::MAX_TICKS);
}

// A web server may send any of three forms, and a recipient must read them all, each in UTC.
TEST_F(DateTimeTest, ReadsEveryFormOfAWebDate) {
  const DateTime sent = DateTime::FromCalendar({1994, 11, 6, 8, 49, 37})->UtcToLocal();
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                           "Sun Nov  6 08:49:37 1994", "Sun Nov 06 08:49:37 1994"}) {
    EXPECT_EQ(DateTime::Parse(text), sent) << text;
  }
  for (const char* text : {"Sun Nov 31 08:49:37 1994", "Sun Nov  6 08:49 1994", "Sun Xyz  6 08:49:37 1994"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

// A web date may name a leap second, in any of its forms: it is the last moment of its minute, after second 59 and
// before the next minute, whatever its fraction.
TEST_F(DateTimeTest, ALeapSecondIsTheLastMomentOfItsMinute) {
  const DateTime lastMoment{DateTime::FromCalendar({2017, 1, 1})->ticks - 1};
  for (const char* text : {"Sat, 31 Dec 2016 23:59:60 GMT", "Saturday, 31-Dec-16 23:59:60 GMT",
                           "Sat Dec 31 23:59:60 2016", "2016-12-31T23:59:60Z", "2016-12-31T23:59:60.5Z"}) {
    EXPECT_EQ(DateTime::Parse(text), lastMoment.UtcToLocal()) << text;
  }
  EXPECT_EQ(DateTime::Parse("31/12/2016 23:59:60"), lastMoment);
  EXPECT_EQ(DateTime::Parse("31/12/9999 23:59:60")->ticks, DateTime::MAX_TICKS);
  for (const char* text : {"Sat, 31 Dec 2016 23:59:61 GMT", "Sat Dec 31 23:59:61 2016", "Sat, 31 Dec 2016 23:60:00 GMT",
                           "Sat, 31 Dec 2016 24:00:60 GMT"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

// A two-digit year of a web date is the coming one, unless that is more than 50 years ahead; a local text keeps the
// century that it always had.
TEST_F(DateTimeTest, ATwoDigitYearOfAWebDateIsTheNearestOne) {
  Clock::Current().SetManualDate(*DateTime::FromCalendar({2026, 6, 1, 12, 0, 0}));
  const std::pair<const char*, const char*> cases[] = {
      {"Monday, 01-Jan-70 00:00:00 GMT", "01 Jan 2070 00:00:00 GMT"},
      {"Monday, 01-Jun-76 12:00:00 GMT", "01 Jun 2076 12:00:00 GMT"},
      {"Monday, 01-Jun-76 12:00:01 GMT", "01 Jun 1976 12:00:01 GMT"},
      {"Sunday, 06-Nov-94 08:49:37 GMT", "06 Nov 1994 08:49:37 GMT"},
      {"Monday, 01-Jun-26 11:00:00 GMT", "01 Jun 2026 11:00:00 GMT"},
      {"Saturday, 01-Jan-00 00:00:00 GMT", "01 Jan 2000 00:00:00 GMT"},
      {"Friday, 31-Dec-99 23:59:59 GMT", "31 Dec 1999 23:59:59 GMT"},
      {"Sun, 06 Nov 94 08:49:37 GMT", "06 Nov 1994 08:49:37 GMT"},
      {"01/01/70 00:00", "01/01/1970 00:00"},
      {"01/01/49 00:00", "01/01/2049 00:00"},
  };
  for (const auto& [text, meant] : cases) {
    ASSERT_TRUE(DateTime::Parse(meant)) << meant;
    EXPECT_EQ(DateTime::Parse(text), DateTime::Parse(meant)) << text;
  }
}

TEST_F(DateTimeTest, FollowsTheManualClock) {
  const DateTime start = DateTime::UtcNow();
  Engine::Current().Step(3600);
  EXPECT_EQ(DateTime::UtcNow().SecondsSince(start), 3600);
}

}  // namespace
