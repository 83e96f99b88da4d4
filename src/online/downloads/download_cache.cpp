#include "online/downloads/download_cache.h"

#include <algorithm>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace DownloadCache {
namespace {

constexpr char NEW_LINE[] = "\r\n";
constexpr char MAX_AGE_KEY[] = "max-age";
constexpr int EXPIRED = -1;
// Beyond any lifetime, which is a count of seconds in 31 bits.
constexpr double UNREADABLE_AGE = 2147483648.0;
constexpr size_t LONGEST_NAME = 225;  // leaves room for the suffixes of the header file and its temporary
// The transfer gives headers upper-case names, so no header of a file in the earlier form has this one.
constexpr char STORED_KEY[] = "stored";
constexpr std::string_view LAYOUT = "{\r\n\t";

// Earlier builds kept the status line among the headers. It is no header, and no request needs it from a file.
bool IsStatusLine(std::string_view name, std::string_view value) {
  return name == "STATUS" && value.starts_with("HTTP/");
}

void Add(Headers& headers, const std::string& name, const std::string& value) {
  if (!headers.Contains(name) && !IsStatusLine(name, value)) headers[name] = value;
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

int LifetimeFrom(std::string_view cacheControl) {
  int seconds = EXPIRED;
  for (const std::string& directive : Text::Split(cacheControl, ',')) {
    if (Text::Contains(directive, MAX_AGE_KEY)) {
      const std::vector<std::string> sides = Text::Split(directive, '=');
      if (sides.size() == 2) seconds = Text::ParseInt(sides[1]).value_or(0);
    } else if (Text::Contains(directive, "no-cache") || Text::Contains(directive, "no-store")) {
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
    const std::optional<uint64_t> seconds = Text::ParseDigits(*stated);
    age = std::max(age, seconds ? std::min(static_cast<double>(*seconds), UNREADABLE_AGE) : UNREADABLE_AGE);
  }
  return came.AddSeconds(-std::max(age, 0.0));
}

}  // namespace DownloadCache
