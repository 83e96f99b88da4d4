// The half of DownloadRequest that writes the cache, reads stored headers back, and judges whether a copy is fresh.

#include <chrono>
#include <filesystem>

#include "online/downloads/download_request.h"
#include "platform/base/log.h"
#include "platform/net/transfer.h"
#include "platform/storage/files.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

// Header files in the earlier form do not say when their copy was stored, but each was written with its copy. The age
// of the file is put on the run's clock, which may be a manual one.
std::optional<DateTime> WrittenAt(const std::string& path) {
  std::error_code problem;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, problem);
  if (problem) return std::nullopt;
  const std::chrono::duration<double> age = std::filesystem::file_time_type::clock::now() - written;
  return DateTime::UtcNow().AddSeconds(-age.count());
}

}  // namespace

bool DownloadRequest::hasLocalFile() const {
  return DownloadCache::IsUsableName(fileName) && Files::Exists(localFilePath);
}

bool DownloadRequest::hasLocalHeaderFile() const {
  return Files::Exists(DownloadCache::HeaderFileOf(localFilePath).path);
}
bool DownloadRequest::hasLocalStreamingFile() const { return Files::Exists(streamingFilePath); }
bool DownloadRequest::hasLocalStreamingHeaderFile() const { return Files::Exists(_streamingHeaderInfoFilePath); }

void DownloadRequest::processResponseHeaders(std::span<const std::string> names, std::span<const std::string> values) {
  _responseHeaders.Clear();
  _hasForeignHeaders = false;
  if (names.size() != values.size()) return Log("Header key-value pair mismatch.");
  for (size_t i = 0; i < names.size(); ++i) {
    if (!_responseHeaders.Contains(names[i])) _responseHeaders[names[i]] = values[i];
  }
}

void DownloadRequest::processResponseHeaders(const Transfer& transfer) {
  _responseHeaders = transfer.ResponseHeaders();
  _hasForeignHeaders = false;
  _storedTime = _downloadLocation == DownloadLocation::REMOTE ? std::optional(DateTime::UtcNow()) : std::nullopt;
}

// A copy and its header file are replaced together, since a kill between the two would leave the new copy judged by
// the old headers, or by none, and so would another request that stores the same copy at the same moment. A copy kept
// without its headers has a header file that holds none, so that no earlier reply's stays beside it; and without a
// copy no headers are kept, since beside the copy stored earlier they would judge it by a reply that did not bring it.
bool DownloadRequest::cacheDownload(std::string_view bytes) {
  if (!doCacheDownload || _downloadLocation != DownloadLocation::REMOTE) return true;
  Log(Format("Download complete. Writing download to file [{}]", localFilePath));
  if (!EnsureDataFolder()) return false;

  std::string problem;
  _persistantHeaderInfoFilePath = DownloadCache::HeaderFileOf(localFilePath).path;
  Log(Format("Header info save location [{}]", _persistantHeaderInfoFilePath));
  if (Files::WritePair(localFilePath, bytes, _persistantHeaderInfoFilePath, HeaderText(), &problem)) return true;
  if (problem == Files::BUSY) return GoesOnWithoutStoring();
  return FailToStore(Format("Cannot write the file {} and its header file {}: {}", localFilePath,
                            _persistantHeaderInfoFilePath, problem),
                     CopyFailure());
}

// Whether to go on without storing the copy, as it does once the time-out has run out; until then it waits for the
// cache, and the store is tried again in later frames.
bool DownloadRequest::GoesOnWithoutStoring() {
  _isWaitingForCache = (_requestTimeout < 0 || _cacheWaitTimer <= _requestTimeout) && _fetchTimer <= Deadline();
  if (!_isWaitingForCache) {
    Log::Warning(Format("DownloadRequest: the cache is busy, so {} was not stored: {}", localFilePath, Files::BUSY));
  }
  return !_isWaitingForCache;
}

// The owner sees why, in words that name the file, and so does the log, whether the request has a name or not.
bool DownloadRequest::FailToStore(std::string problem, std::string_view logged) {
  Log::Error(Text::Replace(logged, "{}", problem));
  _storeProblem = std::move(problem);
  return false;
}

std::string DownloadRequest::CopyFailure() const {
  return Format("Failed to write download [{}] to file! Error [{{}}]", requestName.empty() ? fileName : requestName);
}

std::string DownloadRequest::HeaderText() const {
  return DownloadCache::WriteHeaders(doCacheHeaderInfo ? _responseHeaders : DownloadCache::Headers{},
                                     _storedTime.value_or(DateTime::UtcNow()), fileName);
}

bool DownloadRequest::EnsureDataFolder() {
  std::error_code problem;
  if (std::filesystem::is_directory(_dataPath, problem)) return true;
  Log(Format("Directory [{}] did not exist, attempting to Create.", _dataPath));
  std::filesystem::create_directories(_dataPath, problem);
  return !problem || FailToStore(Format("Cannot make the folder {}: {}", _dataPath, problem.message()),
                                 "Failed to Create directory, EXEPTION: {}");
}

const std::string& DownloadRequest::LocalHeaderPath() const {
  return _downloadLocation == DownloadLocation::LOCAL_PERSISTANT ? _persistantHeaderInfoFilePath
                                                                 : _streamingHeaderInfoFilePath;
}

void DownloadRequest::fetchLocalHeaderInfo() {
  _hasCheckedForLocalHeaderInfo = true;
  // The cached copy's was read with it, as one pair: read now, it might be that of a copy stored since.
  if (_downloadLocation == DownloadLocation::LOCAL_PERSISTANT) {
    Log(Format("Local header info read with the copy from [{}]", _persistantHeaderInfoFilePath));
    const std::optional<std::string> text = _transfer ? _transfer->PairedBytes() : std::nullopt;
    const std::string_view bare = text ? Text::WithoutByteOrderMark(*text) : std::string_view();
    if (!_cachedHeaderFile.isKnown || (text && !DownloadCache::IsHeaderFileOf(bare, fileName, _cachedHeaderFile))) {
      Log(Format("The header file [{}] may be that of another copy", _persistantHeaderInfoFilePath));
      _hasForeignHeaders = true;
      return success();
    }
    if (text) return localHeaderInfoDownloadSuccess(bare);
    return localHeaderInfoDownloadFail(
        Format("local header file download failed. Error [Cannot read the file {}]", _persistantHeaderInfoFilePath));
  }
  const std::string address =
      (_downloadLocation == DownloadLocation::LOCAL_PERSISTANT ? "file://" : "jar:file://") + LocalHeaderPath();
  Log(Format("Fetching local header info from [{}]", address));
  _headerTransfer = Transfer::Start({address});
  BeginWatching();
}

void DownloadRequest::updateLocalHeaderDownload() {
  if (const std::optional<std::string>& problem = _headerTransfer->Problem()) {
    localHeaderInfoDownloadFail(Format("local header file download failed. Error [{}]", *problem));
  } else if (_headerTransfer->IsDone()) {
    localHeaderInfoDownloadSuccess(std::exchange(_headerTransfer, nullptr)->BodyText());
  } else if (HasTimedOut(*_headerTransfer)) {
    localHeaderInfoDownloadFail("local header file download failed. Timed out.");
  }
}

// A copy whose headers cannot be read is judged without them.
void DownloadRequest::localHeaderInfoDownloadFail(std::string_view reason) {
  Log(reason);
  _headerTransfer = nullptr;
  success();
}

void DownloadRequest::localHeaderInfoDownloadSuccess(std::string_view text) {
  if (text.empty()) return localHeaderInfoDownloadFail("local header file download succeeded but was empty!");
  Log(Format("Local header file downloaded. [{}]", DownloadCache::WithoutLayout(text)));
  _storedTime = DownloadCache::ReadHeaders(text, _responseHeaders);
  if (!_storedTime) _storedTime = WrittenAt(LocalHeaderPath());
  success();
}

void DownloadRequest::parseDownloadTime() {
  // Judged while its stored headers are still being read, a copy would be taken for one that never expires.
  if (_currentStatus != DownloadStatus::SUCCEEDED || _headerTransfer) return;
  const DateTime came = _storedTime ? _storedTime->UtcToLocal() : DateTime::Now();
  _downloadTime = DownloadCache::AgeStart(_responseHeaders, came);
  _hasDLDateBeenSet = true;

  // A copy that has no header file it is sure of is judged by none: it was stored with headers, which may have
  // allowed it no life at all.
  const std::string* cacheControl = _responseHeaders.Find(DownloadCache::CACHE_CONTROL_KEY);
  _cacheTimeout = _hasForeignHeaders ? -1 : cacheControl ? DownloadCache::LifetimeFrom(*cacheControl) : 0;
  if (!cacheControl && !_hasForeignHeaders) doUseCacheTimeout = false;
  _hasCacheTimeoutBeenSet = true;
}

DateTime DownloadRequest::_pDownloadDate() {
  if (!_hasDLDateBeenSet) parseDownloadTime();
  return _downloadTime;
}

int DownloadRequest::_pCacheTimeout() {
  if (!_hasCacheTimeoutBeenSet) parseDownloadTime();
  return _cacheTimeout;
}

// Nor is a copy fresh before its lifetime began, which a clock put back would have it be for as long.
bool DownloadRequest::_pIsCacheInDate() {
  const DateTime now = DateTime::Now();
  return _pCacheTimeout() > 0 && _downloadTime <= now && now < _downloadTime.AddSeconds(_cacheTimeout);
}

void DownloadRequest::success() {
  const auto keepAlive = shared_from_this();
  const bool isLocal = _downloadLocation != DownloadLocation::REMOTE;
  if (isLocal && doLocalHeaderInfo && !_hasCheckedForLocalHeaderInfo) return fetchLocalHeaderInfo();

  parseDownloadTime();
  if (isLocal && doUseCacheTimeout && !_pIsCacheInDate()) return FetchFresherCopy();
  DestroyDriver();
  onSuccessCallBack.Raise(*this);
}

void DownloadRequest::FetchFresherCopy() {
  ClearDownload();
  if (_downloadLocation == DownloadLocation::LOCAL_STREAMING) {
    Log("Streaming assets copy was out of date. Checking persistant location");
    hasTriedStreamingAssets = true;
  } else {
    Log("Locally cached copy was out of date. Downloading remotely");
    doLocalDownload = doLocalHeaderInfo = false;
  }
  download();
}
