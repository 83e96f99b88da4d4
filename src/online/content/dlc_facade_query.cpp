// The half of DLCFacade that asks for the catalogue, reads the reply and remembers it.

#include <algorithm>
#include <filesystem>

#include "core/data/json/json_access.h"
#include "online/content/catalogue_query.h"
#include "online/content/dlc_facade.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "save/preferences/player_prefs_facade.h"

namespace {

constexpr char ASSET_NAME_KEY[] = "name";
constexpr char ASSET_DOWNLOAD_KEY[] = "downloadURL";
constexpr char ASSET_TYPE_KEY[] = "type";
constexpr char ASSET_TAGS_KEY[] = "tags";
constexpr char ASSET_DOWNLOAD_SIZE_KEY[] = "size";
// Used when no query time is stored or the stored text does not parse, so that the next query
// still has a time to send.
constexpr DateTime::Calendar NEVER_QUERIED{.year = 1984, .month = 5, .day = 19};

// Throws instead of returning an empty text, so that ParseEntry can give up on the whole entry at
// once. Plain values such as numbers pass and are turned into text; a missing member, an object or
// an array does not.
std::string RequiredText(const JsonNode& entry, const std::string& key) {
  const JsonNode member = entry.Find(key);
  if (!member || member.Is(JsonType::None) || member.Is(JsonType::Object) || member.Is(JsonType::Array)) {
    throw Error(Format("The entry has no value for '{}'", key));
  }
  return member.ToString();
}

}  // namespace

void DLCFacade::LoadLastQuery() {
  const Handle<PlayerPrefsFacade> preferences = PlayerPrefsFacade::_pInstance();
  const std::optional<int64_t> ticks = Text::ParseLong(preferences->GetString(DATE_TIME_SAVE_KEY));
  lastQueryTimeStamp = ticks ? DateTime{*ticks} : *DateTime::FromCalendar(NEVER_QUERIED);
  Log(Format("Last query time is [{}]", lastQueryTimeStamp));

  if (!preferences->HasKey(QUERY_SAVE_KEY)) return;
  ParseReply(preferences->GetString(QUERY_SAVE_KEY));
  // ParseReply fills dlcAssets, so the stored assets are moved out to the list that
  // DeleteWithdrawnAssets reads. ParseEntry appends, and the next reply would otherwise mix with
  // them.
  oldDLCAssets = std::exchange(dlcAssets, {});
  Log(Format("Old assets found. Quantity [{}]", oldDLCAssets.size()));
}

void DLCFacade::makeQueryRequest(bool forceFresh, Action onResult) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing and
  // needs no later check.
  if (!onResult) onResult = [] {};
  if (!activeDownloads.empty()) {
    Log("Download in progress. Ignoring new query request.");
    return onResult();
  }

  const std::shared_ptr<DownloadRequest> query = NewQuery(forceFresh);
  query->onSuccessCallBack.Add(this, [this, onResult](DownloadRequest& answered) {
    // The reply may be as large as a body may be, and is read where it lies.
    const std::string_view reply = answered.ResponseView();
    // Only a reply that parsed is stored, so a bad one leaves the last good reply and its time in
    // the preferences.
    if (ParseReply(reply)) StoreReply(reply);
    onResult();
  });
  query->onFailCallback.Add(this, [this, forceFresh, onResult](DownloadRequest& failed) {
    // After a fatal error it stays listed, for Tick to find.
    if (!forceFresh || failed._pCurrentStatus() == DownloadStatus::ERROR) return onResult();
    // The failed request has to leave the list first, or the repeated call would see an active
    // download and return without asking.
    std::erase(activeDownloads, failed.shared_from_this());
    makeQueryRequest(false, onResult);
  });
  if (!startDownload(query)) onResult();
}

std::shared_ptr<DownloadRequest> DLCFacade::NewQuery(bool forceFresh) const {
  auto query = std::make_shared<CatalogueQuery>();
  query->requestName = "InitialQuery";
  query->requestUrl(getQueryUrl());
  query->doLocalDownload = !forceFresh;
  query->formData = {{"LastQueryTimestamp", ToText(lastQueryTimeStamp), true},
                     {"GameKey", getGameKey(), true},
                     {"BuildNumber", getBuildNumber(), true},
                     {"FidelityInteger", getFidelityInteger(), true},
                     {"LanguageCode", getLanguageCode(), true},
                     {"TestBuild", getTestBuild(), true},
                     {"Platform", DownloadRequest::PLATFORM_ANDROID, true}};
  return query;
}

// False when the text is no list of assets, which a CatalogueQuery refuses too.
bool DLCFacade::ParseReply(std::string_view reply) {
  if (DO_DEBUG) Log(Format("Parsing json response [{}]", reply));  // a copy of the whole reply, made only to be logged
  const JsonNode entries = Extensions::TryLoadJson(reply);
  if (!entries.Is(JsonType::Array)) {
    Log(entries ? "Failed to parse json file! Aborting..." : "No response data (maybe empty array)! Aborting...");
    // StoreReply is not reached after a failure, so the end of the query is reported here.
    queryParseComplete();
    return false;
  }
  // An array without elements also counts as success, and StoreReply then treats every old asset
  // as withdrawn.
  for (const JsonNode& entry : entries.Elements()) ParseEntry(entry);
  return true;
}

// The try block covers the whole function, so one bad entry is logged and skipped while the loop
// in ParseReply goes on with the next. All five values are read before an asset is added, which
// leaves no partial asset behind.
void DLCFacade::ParseEntry(const JsonNode& entry) try {
  const std::string name = RequiredText(entry, ASSET_NAME_KEY);
  const std::string url = RequiredText(entry, ASSET_DOWNLOAD_KEY);
  const std::string type = RequiredText(entry, ASSET_TYPE_KEY);
  const std::string tags = RequiredText(entry, ASSET_TAGS_KEY);
  const std::string size = RequiredText(entry, ASSET_DOWNLOAD_SIZE_KEY);
  Log(Format("New DLC Asset defined. Name [{}], Type [{}], Tags [{}], URL [{}]", name, type, tags, url));

  // The arguments are all strings, so the compiler won't notice a changed order: tags come before
  // type here, unlike in the reads above.
  DLCAsset& asset = *dlcAssets.emplace_back(std::make_shared<DLCAsset>(name, url, tags, type, size));
  asset.onSuccessCallBack.Add(this, &DLCFacade::assetParser);
  asset.onFailCallback.Add(this, &DLCFacade::assetDownloadFailed);
  asset._requestTimeout = _defaultRequestTimeout;
  asset.maxAttempts = _defaultMaxAttempts;
} catch (const Error& error) {
  Log(Format("Exception caught [{}]", error.what()));
  Log("Failed to parse json entry! Skipping...");
}

// Expects dlcAssets to hold the assets of this reply already, because they are compared with the
// old ones before the query is reported complete.
void DLCFacade::StoreReply(std::string_view reply) {
  lastQueryTimeStamp = DateTime::Now();
  const Handle<PlayerPrefsFacade> preferences = PlayerPrefsFacade::_pInstance();
  preferences->SetString(QUERY_SAVE_KEY, std::string(reply));
  // Stored as bare ticks, the form that LoadLastQuery reads back with ParseLong.
  preferences->SetString(DATE_TIME_SAVE_KEY, ToText(lastQueryTimeStamp.ticks));
  Log::Warning(Format("DLCFacade: Last query time set to [{}]", lastQueryTimeStamp), this);
  DeleteWithdrawnAssets();
  queryParseComplete();
}

// Only from the cache. Header files stay, since another asset may share one.
void DLCFacade::DeleteWithdrawnAssets() {
  // Taking the list out empties the member, so a later reply in the same run does not go through
  // these assets again.
  for (const std::shared_ptr<DLCAsset>& old : std::exchange(oldDLCAssets, {})) {
    Log(Format("Checking if file [{}] is still in use...", old->fileName));
    if (std::ranges::count(dlcAssets, old->fileName, &DLCAsset::fileName) > 0) {
      Log(Format("...File [{}] is still in use.", old->fileName));
    } else if (old->hasLocalFile()) {
      // With an error code, remove reports a failure instead of throwing, and the loop goes on to
      // the other files.
      std::error_code problem;
      std::filesystem::remove(old->localFilePath, problem);
      Log(problem ? Format("Unable to delete depricated file [{}]! Error message [{}]", old->localFilePath,
                           problem.message())
                  : Format("Deleted depricated file [{}].", old->localFilePath));
    }
  }
}
