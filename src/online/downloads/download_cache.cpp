#include "online/downloads/download_cache.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>

#include "platform/base/run_local.h"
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
constexpr char COPY_KEY[] = "file";
// A header file of the name that HeaderPathFor gives, which two names may share, and one named after its copy's whole
// name. No name of the second kind is one of the first.
constexpr std::string_view SHARED_ENDING = "_headerInfo.txt";
constexpr std::string_view OWN_ENDING = ".headerInfo.txt";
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

// The pair that names the copy follows the one of when it was stored. The transfer gives no header a lower-case name.
bool NamesCopy(const std::vector<std::string>& tokens) { return tokens.size() > 3 && tokens[2] == COPY_KEY; }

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

std::string OwnHeaderPathFor(std::string_view bodyPath) { return Format("{}{}", bodyPath, OWN_ENDING); }

bool IsNamedFor(const std::string& headerPath, std::string_view fileName) {
  const std::optional<std::string> text = Files::Read(headerPath);
  return text && CopyNamedIn(*text) == fileName;
}

// The copies in a folder by the name of the header file that they share, as the folder held them when the run first
// asked. Only a header file of an earlier build, which names no copy, needs them, and a copy stored since has a header
// file that names it, which claims no other: so the folder is listed once in a run, and never at each read.
using Sharers = std::map<std::string, std::vector<std::string>>;
RunLocal<std::map<std::string, Sharers>> sharersByFolder;

const Sharers& SharersIn(const std::filesystem::path& folder) {
  const auto [found, isNew] = sharersByFolder->try_emplace(folder.string());
  Sharers& sharers = found->second;
  if (!isNew) return sharers;
  std::error_code problem;
  for (auto entry = std::filesystem::directory_iterator(folder, problem);
       !problem && entry != std::filesystem::directory_iterator(); entry.increment(problem)) {
    const std::string name = entry->path().filename().string();
    if (IsUsableName(name)) sharers[HeaderPathFor(name)].push_back(name);
  }
  return sharers;
}

// Whether a copy of another name beside `body` could own the unnamed header file of that name: one that gives the same
// name for it and has none of its own.
bool MayBeClaimedByAnother(const std::filesystem::path& body) {
  const std::string name = body.filename().string();
  const std::filesystem::path folder = body.has_parent_path() ? body.parent_path() : ".";
  const Sharers& sharers = SharersIn(folder);
  const auto others = sharers.find(HeaderPathFor(name));
  if (others == sharers.end()) return false;
  return std::ranges::any_of(others->second, [&](const std::string& other) {
    const std::string path = (folder / other).string();
    return other != name && Files::Exists(path) && !IsNamedFor(OwnHeaderPathFor(path), other);
  });
}

}  // namespace

std::string FileNameOf(std::string_view url) {
  const std::string_view last = url.substr(url.rfind('/') + 1);
  return std::string(last.substr(0, last.find('?')));
}

bool IsUsableName(std::string_view fileName) { return !WhyNotToCache(fileName); }

bool IsHeaderFileName(std::string_view fileName) {
  return fileName.ends_with(SHARED_ENDING) || fileName.ends_with(OWN_ENDING);
}

std::optional<std::string> WhyNotToCache(std::string_view fileName) {
  if (IsHeaderFileName(fileName)) {
    return Format("The name {} is that of a header file, which the cache keeps beside a copy", fileName);
  }
  if (Files::StaysInside(fileName) && fileName != "." && fileName.size() <= LONGEST_NAME &&
      !fileName.starts_with(Preferences::FILE_NAME) && !fileName.ends_with('~')) {
    return std::nullopt;
  }
  return "The address names no file that the cache can keep";
}

std::string HeaderPathFor(std::string_view bodyPath) {
  const size_t mark = bodyPath.find_last_of("./");
  const bool hasExtension = mark != std::string_view::npos && bodyPath[mark] == '.';
  return Format("{}{}", hasExtension ? bodyPath.substr(0, mark) : bodyPath, SHARED_ENDING);
}

// The order of the checks is that of the writes: a copy that has a header file of its own keeps it, and the first of
// the names that share one takes it.
HeaderFile HeaderFileOf(const std::string& bodyPath) {
  const std::filesystem::path body(bodyPath);
  const std::string name = body.filename().string();
  const std::string shared = HeaderPathFor(bodyPath), own = OwnHeaderPathFor(bodyPath);
  const std::optional<std::string> text = Files::Read(shared);
  const std::optional<std::string> holder = text ? CopyNamedIn(*text) : std::nullopt;
  if (holder == name) return {shared};
  if (IsNamedFor(own, name)) return {own};
  if (!text) return {shared};
  if (!holder) {
    if (!MayBeClaimedByAnother(body)) return {.path = shared, .mayNameNoCopy = true};
    // A copy that comes new leaves it to the others. One that is there already may be its owner, and is judged by it
    // no more than they are: stored anew, it names itself in it, and then the others are stored anew beside it.
    if (!Files::Exists(bodyPath)) return {own};
    return {.path = shared, .isKnown = false};
  }
  // A copy that the catalogue withdrew leaves its header file, which is then free.
  if (!IsUsableName(*holder) || !Files::Exists((body.parent_path() / *holder).string())) return {shared};
  // Without one of its own, its headers were lost: it must not be taken for a copy that never expires.
  return {.path = own, .isKnown = Files::Exists(own)};
}

bool IsHeaderFileOf(std::string_view text, std::string_view fileName, const HeaderFile& file) {
  const std::optional<std::string> copy = CopyNamedIn(text);
  return copy ? *copy == fileName : file.mayNameNoCopy;
}

std::string WriteHeaders(const Headers& headers, DateTime storedUtc, std::string_view copyName) {
  std::string text = Format("{{{}\t\"{}\":\"{}\"", NEW_LINE, STORED_KEY, ToUtcText(storedUtc));
  if (!copyName.empty()) text += Format(",{}\t\"{}\":\"{}\"", NEW_LINE, COPY_KEY, Escaped(copyName));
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
  for (size_t i = NamesCopy(tokens) ? 4 : 2; i + 1 < tokens.size(); i += 2) Add(headers, tokens[i], tokens[i + 1]);
  return tokens.size() > 1 ? FromUtcText(tokens[1]) : std::nullopt;
}

std::optional<std::string> CopyNamedIn(std::string_view text) {
  if (!IsEscapedForm(text)) return std::nullopt;
  const std::vector<std::string> tokens = EscapedTokens(text);
  return NamesCopy(tokens) ? std::optional(tokens[3]) : std::nullopt;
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
  // A list, which one field on two lines also gives, counts by its first member, and an AGE that is not a count of
  // seconds says nothing.
  if (const std::string* stated = headers.Find(AGE_KEY)) {
    const std::vector<std::string> members = MembersOf(*stated);
    const auto first = std::ranges::find_if(members, [](const std::string& member) { return !member.empty(); });
    if (first != members.end()) age = std::max(age, static_cast<double>(DeltaSecondsIn(*first).value_or(0)));
  }
  return came.AddSeconds(-std::max(age, 0.0));
}

}  // namespace DownloadCache
