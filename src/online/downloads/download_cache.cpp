#include "online/downloads/download_cache.h"

#include <algorithm>
#include <limits>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace DownloadCache {
namespace {

constexpr char NEW_LINE[] = "\r\n";
constexpr char MAX_AGE_KEY[] = "max-age";
constexpr int EXPIRED = -1;
// Beyond any lifetime, which is a count of seconds in 31 bits. A count larger than it can be read is taken for it.
constexpr uint64_t MOST_SECONDS = uint64_t{1} << 31;
constexpr size_t LONGEST_NAME = 225;  // leaves room for the suffixes of the header file and its temporary
// The transfer gives headers upper-case names, so no header of a file in the earlier form has this one.
constexpr char STORED_KEY[] = "stored";
constexpr std::string_view LAYOUT = "{\r\n\t";

// Earlier builds kept the status line among the headers. It is no header, and no request needs it from a file.
bool IsStatusLine(std::string_view name, std::string_view value) {
  return name == "STATUS" && value.starts_with("HTTP/");
}

// The transfer gives names in upper case, and a packaged file written by hand may give them in any.
void Add(Headers& headers, const std::string& givenName, const std::string& value) {
  const std::string name = Text::ToUpper(givenName);
  if (!headers.Contains(name) && !IsStatusLine(name, value)) headers[name] = value;
}

// A count of seconds is digits alone, without a sign, a point or white space.
std::optional<uint64_t> DeltaSecondsIn(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return std::min(Text::ParseDigits(text).value_or(MOST_SECONDS), MOST_SECONDS);
}

// The members of a list such as CACHE-CONTROL, split at the commas outside its quoted strings, in which a backslash
// takes the character after it as it is.
std::vector<std::string> MembersOf(std::string_view list) {
  std::vector<std::string> members;
  bool isQuoted = false;
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i == list.size() || (list[i] == ',' && !isQuoted)) {
      members.push_back(Text::Trim(list.substr(start, i - start)));
      start = i + 1;
    } else if (isQuoted && list[i] == '\\') {
      ++i;
    } else if (list[i] == '"') {
      isQuoted = !isQuoted;
    }
  }
  return members;
}

// A directive's argument may be quoted, and means the same.
std::string Unquoted(std::string_view argument) {
  if (argument.size() < 2 || !argument.starts_with('"') || !argument.ends_with('"')) return std::string(argument);
  std::string text;
  for (size_t i = 1; i + 1 < argument.size(); ++i) {
    if (argument[i] == '\\' && i + 2 < argument.size()) ++i;
    text += argument[i];
  }
  return text;
}

std::string Escaped(std::string_view text) { return Text::Replace(Text::Replace(text, "\\", "\\\\"), "\"", "\\\""); }

std::string ToUtcText(DateTime utc) {
  const DateTime::Calendar c = utc.ToCalendar();
  return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", c.year, c.month, c.day, c.hour, c.minute, c.second,
                utc.ticks % DateTime::TICKS_PER_SECOND);
}

// Parse would take the zone to mean that local time is wanted.
std::optional<DateTime> FromUtcText(std::string_view text) {
  if (!text.ends_with('Z')) return std::nullopt;
  return DateTime::Parse(text.substr(0, text.size() - 1));
}

bool IsEscapedForm(std::string_view text) {
  const size_t start = std::min(text.find_first_not_of(LAYOUT), text.size());
  return text.substr(start).starts_with(Format("\"{}\":\"", STORED_KEY));
}

// Each token runs from a quote to the next quote that no backslash escapes, and a backslash takes the character after
// it as it is. A token that the text cuts short is dropped.
std::vector<std::string> EscapedTokens(std::string_view text) {
  std::vector<std::string> tokens;
  std::optional<std::string> token;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!token) {
      if (text[i] == '"') token.emplace();
    } else if (text[i] == '\\' && i + 1 < text.size()) {
      *token += text[++i];
    } else if (text[i] == '"') {
      tokens.push_back(*std::exchange(token, std::nullopt));
    } else {
      *token += text[i];
    }
  }
  return tokens;
}

// Without escapes, a value ends at the next quote whatever it held, and the pairs after it may be out of step.
void ReadEarlierForm(std::string_view text, Headers& headers) {
  const std::vector<std::string> pieces = Text::Split(WithoutLayout(text), '"');
  std::string name;
  for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
    // An empty token cannot be a name, which keeps the pairs in step after a quoted value such as an ETag.
    if (name.empty()) {
      name = pieces[i];
      continue;
    }
    Add(headers, name, pieces[i]);
    name.clear();
  }
}

}  // namespace

std::string FileNameOf(std::string_view url) {
  const std::string_view last = url.substr(url.rfind('/') + 1);
  return std::string(last.substr(0, last.find('?')));
}

bool IsUsableName(std::string_view fileName) {
  return Files::StaysInside(fileName) && fileName != "." && fileName.size() <= LONGEST_NAME &&
         !fileName.starts_with(Preferences::FILE_NAME) && !fileName.ends_with('~');
}

std::string HeaderPathFor(std::string_view bodyPath) {
  const size_t mark = bodyPath.find_last_of("./");
  const bool hasExtension = mark != std::string_view::npos && bodyPath[mark] == '.';
  return Format("{}_headerInfo.txt", hasExtension ? bodyPath.substr(0, mark) : bodyPath);
}

std::string WriteHeaders(const Headers& headers, DateTime storedUtc) {
  std::string text = Format("{{{}\t\"{}\":\"{}\"", NEW_LINE, STORED_KEY, ToUtcText(storedUtc));
  for (const auto& [name, value] : headers) {
    text += Format(",{}\t\"{}\":\"{}\"", NEW_LINE, Escaped(name), Escaped(value));
  }
  return text + NEW_LINE + "}";
}

std::optional<DateTime> ReadHeaders(std::string_view text, Headers& headers) {
  if (!IsEscapedForm(text)) {
    ReadEarlierForm(text, headers);
    return std::nullopt;
  }
  const std::vector<std::string> tokens = EscapedTokens(text);
  for (size_t i = 2; i + 1 < tokens.size(); i += 2) Add(headers, tokens[i], tokens[i + 1]);
  return tokens.size() > 1 ? FromUtcText(tokens[1]) : std::nullopt;
}

std::string WithoutLayout(std::string_view text) {
  std::string bare = Text::Replace(text, NEW_LINE, "");
  std::erase_if(bare, [](char character) { return character == '\t' || character == '{' || character == '}'; });
  return bare;
}

// A directive is known by its whole name, in any case, and one whose argument is unreadable says nothing.
int LifetimeFrom(std::string_view cacheControl) {
  int seconds = EXPIRED;
  for (const std::string& directive : MembersOf(cacheControl)) {
    const size_t equals = directive.find('=');
    const std::string name = Text::ToLower(directive.substr(0, equals));
    if (name == MAX_AGE_KEY && equals != std::string::npos) {
      if (const std::optional<uint64_t> delta = DeltaSecondsIn(Unquoted(directive.substr(equals + 1)))) {
        seconds = static_cast<int>(std::min<uint64_t>(*delta, std::numeric_limits<int>::max()));
      }
    } else if (name == "no-cache" || name == "no-store") {
      seconds = EXPIRED;
    }
  }
  return seconds == 0 ? EXPIRED : seconds;
}

DateTime AgeStart(const Headers& headers, DateTime came) {
  double age = 0;
  if (const std::string* date = headers.Find(DATE_KEY)) {
    if (const std::optional<DateTime> sent = DateTime::Parse(*date)) age = came.SecondsSince(*sent);
  }
  if (const std::string* stated = headers.Find(AGE_KEY)) {
    age = std::max(age, static_cast<double>(DeltaSecondsIn(*stated).value_or(MOST_SECONDS)));
  }
  return came.AddSeconds(-std::max(age, 0.0));
}

}  // namespace DownloadCache
