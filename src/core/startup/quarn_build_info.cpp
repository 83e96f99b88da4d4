/*
 * Parses the build record into a map on first use and answers the other queries from it. GetVar is
 * the common path: it makes sure that the record is read, then falls back to the caller's default.
 * The defines, languages and export format are read through it and split or compared afresh on
 * each call, while the width and height are cached.
 */
#include "core/startup/quarn_build_info.h"

#include <map>

#include "platform/base/run_local.h"
#include "platform/content/resources.h"
#include "platform/engine/application.h"
#include "platform/text/text.h"

namespace QuarnBuildInfo {
namespace {

constexpr int UNREAD = -1;

struct Record {
  std::optional<std::string> data;
  std::map<std::string, std::string, std::less<>> values;
  int width = UNREAD;
  int height = UNREAD;
};
RunLocal<Record> record;

int CachedSide(int& side, std::string_view key, int displaySide) {
  // Text that does not parse as a number gives the display's side, which is then cached like any
  // other answer.
  if (side == UNREAD) side = Text::ParseInt(GetVar(key, "")).value_or(displaySide);
  return side;
}

}  // namespace

void Initialize() {
  // A missing resource is stored as empty text, which still counts as read, so it is not looked
  // for again on every query.
  if (!record->data) Initialize(Resources::LoadText("BuildInfo").value_or(""));
}

void Initialize(std::string data) {
  record->values.clear();
  for (const std::string& line : Text::Split(Text::Replace(data, "\r\n", "\n"), '\n')) {
    const size_t equals = line.find('=');
    // Splits at the first equals sign: "TITLE=a=b" gives TITLE the value "a=b". A line without one
    // becomes a key with an empty value, and emplace leaves an earlier entry for the same key in
    // place.
    record->values.emplace(line.substr(0, equals), equals == std::string::npos ? "" : line.substr(equals + 1));
  }
  record->data = std::move(data);
}

std::optional<std::string> GetData() { return record->data; }

std::string GetVar(std::string_view key, std::string_view defaultValue) {
  Initialize();
  const auto found = record->values.find(key);
  return found == record->values.end() || found->second.empty() ? std::string(defaultValue) : found->second;
}

std::string GetDefine(std::string_view partialKey, std::string_view defaultValue) {
  for (const std::string& define : Text::Split(_pDefines(), ' ')) {
    // With the defines "FAST LEVEL_3", the partial key "LEVEL_" gives "3". A define that equals
    // the partial key gives an empty string, not the default.
    if (define.starts_with(partialKey)) return define.substr(partialKey.size());
  }
  return std::string(defaultValue);
}

int _pWidth() { return CachedSide(record->width, "WIDTH", Display::Width()); }
int _pHeight() { return CachedSide(record->height, "HEIGHT", Display::Height()); }

bool _pSplitApk() { return Text::ParseBool(GetVar("SPLIT_APK", "false")).value_or(false); }
bool _pWantAab() { return Text::EqualsIgnoringCase(_pExportFormat(), "aab"); }
bool _pWantBitcode() { return Text::EqualsIgnoringCase(_pExportFormat(), "bitcode"); }

std::vector<std::string> _pLanguages() {
  const std::string codes = GetVar("LANGS", "");
  // GetLanguages relies on an empty list here to know that it must use its default.
  return codes.empty() ? std::vector<std::string>() : Text::Split(codes, '|');
}

std::vector<std::string> GetLanguages(std::string defaultLang) {
  std::vector<std::string> languages = _pLanguages();
  if (languages.empty()) languages.push_back(std::move(defaultLang));
  return languages;
}

}  // namespace QuarnBuildInfo
