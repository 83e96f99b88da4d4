#include "online/downloads/download_cache.h"

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace DownloadCache {
namespace {

constexpr char NEW_LINE[] = "\r\n";
constexpr char MAX_AGE_KEY[] = "max-age";
constexpr int EXPIRED = -1;
constexpr size_t LONGEST_NAME = 225;  // leaves room for the suffixes of the header file and its temporary

// Earlier builds kept the status line among the headers. It is no header, and no request needs it from a file.
bool IsStatusLine(std::string_view name, std::string_view value) {
  return name == "STATUS" && value.starts_with("HTTP/");
}

}  // namespace

std::string FileNameOf(std::string_view url) {
  const std::string_view last = url.substr(url.rfind('/') + 1);
  return std::string(last.substr(0, last.find('?')));
}

bool IsUsableName(std::string_view fileName) {
  return Files::StaysInside(fileName) && fileName != "." && fileName.size() <= LONGEST_NAME &&
         !fileName.starts_with(Preferences::FILE_NAME);
}

std::string HeaderPathFor(std::string_view bodyPath) {
  const size_t mark = bodyPath.find_last_of("./");
  const bool hasExtension = mark != std::string_view::npos && bodyPath[mark] == '.';
  return Format("{}_headerInfo.txt", hasExtension ? bodyPath.substr(0, mark) : bodyPath);
}

std::string WriteHeaders(const Headers& headers) {
  std::string text = "{";
  for (const auto& [name, value] : headers) text += Format("{}\t\"{}\":\"{}\",", NEW_LINE, name, value);
  text.pop_back();
  return text + NEW_LINE + "}";
}

void ReadHeaders(std::string_view text, Headers& headers) {
  const std::vector<std::string> pieces = Text::Split(WithoutLayout(text), '"');
  std::string name;
  for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
    // An empty token cannot be a name, which keeps the pairs in step after a quoted value such as an ETag.
    if (name.empty()) {
      name = pieces[i];
      continue;
    }
    if (!headers.Contains(name) && !IsStatusLine(name, pieces[i])) headers[name] = pieces[i];
    name.clear();
  }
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

}  // namespace DownloadCache
