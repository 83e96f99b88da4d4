#include "online/downloads/download_request.h"

#include <algorithm>
#include <cmath>

#include "core/data/global_defines.h"
#include "core/services/facades.h"
#include "core/util/scene_utils.h"
#include "core/util/update_forwarder.h"
#include "online/downloads/content_variant.h"
#include "platform/base/log.h"
#include "platform/content/content_bundle.h"
#include "platform/net/transfer.h"
#include "platform/storage/folders.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "platform/time/time.h"

using GameDefines::GlobalDefines::DEFAULT_LANGUAGE;

namespace {

std::string WantedFidelity() {
  const Handle<IContentVariant> variant = Facades<IContentVariant>::Instance();
  return variant ? variant->getFidelityInteger() : DownloadRequest::DEFAULT_FIDELITY;
}

std::string WantedLanguage() {
  const Handle<IContentVariant> variant = Facades<IContentVariant>::Instance();
  return variant ? variant->getLanguageCode() : DEFAULT_LANGUAGE;
}

}  // namespace

DownloadRequest::DownloadRequest()
    : _dataPath(Folders::Writable() + "/"),
      _streamingPath(Folders::Packaged() + "/"),
      _isUsingDefaultFidelity(WantedFidelity() == DEFAULT_FIDELITY),
      _isUsingDefaultLanguage(WantedLanguage() == DEFAULT_LANGUAGE) {}

template <class T>
void DownloadRequest::SetAddressPart(T& field, T value) {
  if (field == value) return;
  field = std::move(value);
  if (_rawURL) ResolveAddress();
}

void DownloadRequest::requestUrl(std::string url) { SetAddressPart(_rawURL, {std::move(url)}); }
void DownloadRequest::dataPath(std::string folderWithSlash) { SetAddressPart(_dataPath, std::move(folderWithSlash)); }
void DownloadRequest::doUseDefaultFidelity(bool useDefault) { SetAddressPart(_isUsingDefaultFidelity, useDefault); }
void DownloadRequest::doUseDefaultLanguage(bool useDefault) { SetAddressPart(_isUsingDefaultLanguage, useDefault); }
void DownloadRequest::doUseDefaultPlatform(bool useDefault) { SetAddressPart(_isUsingDefaultPlatform, useDefault); }

void DownloadRequest::ResolveAddress() {
  std::string url = *_rawURL;
  const auto fill = [&](std::string_view wildcard, bool& usesDefault, std::string_view usual, std::string_view wanted) {
    if (!Text::Contains(url, wildcard)) usesDefault = true;
    url = Text::Replace(url, wildcard, usesDefault ? usual : wanted);
  };
  fill(FIDELITY_WILDCARD, _isUsingDefaultFidelity, DEFAULT_FIDELITY, WantedFidelity());
  fill(LANGUAGE_WILDCARD, _isUsingDefaultLanguage, DEFAULT_LANGUAGE, WantedLanguage());
  fill(PLATFORM_WILDCARD, _isUsingDefaultPlatform, PLATFORM_WEB, PLATFORM_ANDROID);
  _requestURL = Text::Replace(url, ASSET_BUNDLE_DEFAULT_FILETYPE, ASSET_BUNDLE_MOBILE_FILETYPE);

  fileName = DownloadCache::FileNameOf(_requestURL);
  localFilePath = _dataPath + fileName;
  streamingFilePath = _streamingPath + fileName;
  _persistantHeaderInfoFilePath = DownloadCache::HeaderPathFor(localFilePath);
  _streamingHeaderInfoFilePath = DownloadCache::HeaderPathFor(streamingFilePath);
}

void DownloadRequest::download() {
  const auto keepAlive = shared_from_this();
  if (!_hasPreprocessed) return preProcessRequest();

  numAttempts = 0;
  _fetchTimer = 0;
  Log("Starting download...");
  if (doLocalDownload && hasLocalFile()) {
    Log("Downloading local file.");
    StartLocalRead();
  } else if (doLocalDownload && !hasTriedStreamingAssets && !DownloadCache::IsHeaderFileName(fileName)) {
    Log("Downloading local file from streaming assets");
    StartLocalRead();
  } else if (!doRemoteDownload) {
    if (_downloadLocation == DownloadLocation::REMOTE) _downloadLocation = DownloadLocation::LOCAL_PERSISTANT;
    Log("Unable to download local file.");
    Fail();
  } else if (doLocalDownload) {
    Log(Format("File locations [{}] and [{}] were checked for existing asset and none were found.", localFilePath,
               streamingFilePath));
    Log(Format("No local copy of asset [{}] exists. Starting download from [{}]", requestName, _requestURL));
    StartRemoteTransfer();
  } else {
    Log(Format("Forcing new download from [{}]", _requestURL));
    StartRemoteTransfer();
  }
}

void DownloadRequest::onPreProcessComplete() {
  _hasPreprocessed = true;
  download();
}

void DownloadRequest::ClearDownload() {
  _transfer = _headerTransfer = nullptr;
  _bundle = nullptr;
  _refusal = _storeProblem = std::nullopt;
  _isWaitingForCache = false;
  hasTriedStreamingAssets = false;
  _hasEncounteredFatalError = false;
  _hasPreprocessed = false;
  _hasDLDateBeenSet = _hasCacheTimeoutBeenSet = false;
  _hasBeenDownloaded = false;
  DestroyDriver();
}

void DownloadRequest::StartLocalRead() {
  const bool isCached = hasLocalFile();
  const std::string address = isCached ? "file://" + localFilePath : "jar:file://" + streamingFilePath;
  Log(Format("Downloading from Local file path [{}]", address));
  // Another request, here or in another process, may replace the cached pair at any moment.
  if (isCached) {
    _cachedHeaderFile = DownloadCache::HeaderFileOf(localFilePath);
    _persistantHeaderInfoFilePath = _cachedHeaderFile.path;
    return StartTransfer(DownloadLocation::LOCAL_PERSISTANT,
                         {.url = address, .pairedPath = _persistantHeaderInfoFilePath});
  }
  StartTransfer(DownloadLocation::LOCAL_STREAMING, {address});
}

void DownloadRequest::StartRemoteTransfer() {
  // Found out later, a name that cannot be stored would be a fatal error.
  std::optional<std::string> refusal = doCacheDownload ? DownloadCache::WhyNotToCache(fileName) : std::nullopt;
  if (!AcceptsAddress() || refusal) {
    Log::Warning(Format("DownloadRequest: Refusing the address [{}]", _requestURL));
    _downloadLocation = DownloadLocation::REMOTE;
    _transfer = nullptr;
    _refusal = std::move(refusal);
    return Fail();
  }
  TransferRequest request{.url = _requestURL, .headers = formHeaders};
  for (const FormDataEntry& entry : formData) request.form.emplace_back(entry.key, entry.value.value_or(""));
  StartTransfer(DownloadLocation::REMOTE, std::move(request));
  Log(Format("Request sent [{}]", _requestURL));
}

void DownloadRequest::StartTransfer(DownloadLocation location, TransferRequest request) {
  _currentStatus = DownloadStatus::DOWNLOADING;
  _downloadLocation = location;
  _headerTransfer = nullptr;
  _bundle = nullptr;
  _refusal = _storeProblem = std::nullopt;
  _isWaitingForCache = false;
  _transfer = Transfer::Start(std::move(request));
  BeginWatching();
}

void DownloadRequest::BeginWatching() {
  _lastBytes = 0;
  _timeoutTimer = 0;
  std::string name = Format("Download [{}]", fileName);
  if (_updateObject) return _updateObject->Owner().SetName(std::move(name));
  _updateObject = SceneObject::Create(std::move(name)).AddComponent<UpdateForwarder>();
  _updateObject->OnUpdateFunction = [self = shared_from_this()] { self->Update(); };
}

// The object lingers until the end of the frame, but it must neither step the request again nor be used for a restart.
void DownloadRequest::DestroyDriver() {
  const Handle<UpdateForwarder> driver = std::exchange(_updateObject, nullptr);
  if (!driver) return;
  const auto keepAlive = shared_from_this();
  driver->OnUpdateFunction = nullptr;
  Utils::DestroySceneObject(driver->Owner());
}

void DownloadRequest::Update() {
  _fetchTimer += Time::RealDelta();
  if (doVerboseDebug) {
    Log(Format("Updating [{}] download using [HORLO]. Current status [{}]", _downloadLocation, _currentStatus));
  }
  if (_headerTransfer) {
    updateLocalHeaderDownload();
  } else if (_isWaitingForCache) {
    _cacheWaitTimer += Time::RealDelta();
    Store();
  } else if (_currentStatus == DownloadStatus::DOWNLOADING) {
    PollTransfer();
  }
}

void DownloadRequest::PollTransfer() {
  if (!_transfer) {
    Log("Download became null.");
    return Fail();
  }
  const bool hasTimedOut = HasTimedOut(*_transfer);
  if (_transfer->HasTimedOut()) {
    RetryOrFail(Format("Timed out [{}].", *_transfer->Problem()));
  } else if (_transfer->Problem()) {
    RetryOrFail(Format("Error [{}]", *_transfer->Problem()));
  } else if (_transfer->IsDone()) {
    _refusal = WhyNotToTake();
    _refusal ? RetryOrFail(Format("Error [{}]", *_refusal)) : Complete();
  } else if (_fetchTimer > Deadline() || (hasTimedOut && _transfer->IsBusy())) {
    if (_transfer->IsBusy()) return FailBusy();
    Log(Format("Gave up at the deadline, after [{}] seconds.", Deadline()));
    _transfer = nullptr;  // which says nothing more than that it timed out
    Fail();
  } else if (hasTimedOut) {
    RetryOrFail(Format("Timed out after [{}] seconds.", _requestTimeout));
  }
}

// Every byte counts as progress, however long the body.
bool DownloadRequest::HasTimedOut(const Transfer& transfer) {
  const size_t received = transfer.ReceivedBytes();
  const bool hasStalled = received == std::exchange(_lastBytes, received);
  _timeoutTimer = hasStalled ? _timeoutTimer + Time::RealDelta() : 0;
  if (doVerboseDebug) {
    Log(hasStalled ? Format("Updating timeout [{}/{}]", std::floor(_timeoutTimer * 10) / 10, _requestTimeout)
                   : Format("Updating progress [{}%]", static_cast<int>(transfer.Progress() * 100)));
  }
  return _requestTimeout >= 0 && _timeoutTimer > _requestTimeout;
}

float DownloadRequest::Deadline() const {
  const TransferLimits& limits = Transfer::Limits();
  const float expected = static_cast<float>(std::max(downloadSize, 0));
  return limits.requestDeadline + (limits.leastRate > 0 ? expected / static_cast<float>(limits.leastRate) : 0);
}

std::optional<std::string> DownloadRequest::WhyNotToTake() const {
  if (KeepsReply()) {
    if (std::optional<std::string> reason = _transfer->WhyNotToKeep()) return reason;
  }
  return AcceptsBody() ? std::nullopt : std::optional<std::string>("The body is not what was asked for.");
}

void DownloadRequest::RetryOrFail(std::string_view reason) {
  Log(reason);
  if (numAttempts >= maxAttempts) return Fail();
  Log("Retrying download...");
  ++numAttempts;
  _downloadLocation == DownloadLocation::REMOTE ? StartRemoteTransfer() : StartLocalRead();
}

void DownloadRequest::Complete() {
  _hasBeenDownloaded = true;
  Log("Download complete.");
  processResponseHeaders(*_transfer);
  _cacheWaitTimer = 0;
  Store();
}

// While another process holds the cache's folder, the copy is stored in a later frame, for as long as the time-out
// allows; after that the body is taken without it, since a busy cache is no fault that a caller could mend.
void DownloadRequest::Store() {
  _isWaitingForCache = false;
  const bool isStored = cacheDownload(_transfer->Bytes());
  if (_isWaitingForCache) return;
  _hasEncounteredFatalError = !isStored;
  if (_hasEncounteredFatalError) return Fail(DownloadStatus::ERROR);
  _currentStatus = DownloadStatus::SUCCEEDED;
  postProcessResponse();
}

// A retry would only wait for the same process again.
void DownloadRequest::FailBusy() {
  _storeProblem = Format(
      "The cache is busy: another process held the folder of {} for as long as the request could wait", localFilePath);
  Log(*_storeProblem);
  Fail();
}

void DownloadRequest::Fail(DownloadStatus status) {
  _currentStatus = status;
  if (_downloadLocation == DownloadLocation::LOCAL_STREAMING && !hasTriedStreamingAssets) {
    hasTriedStreamingAssets = true;
    return download();
  }
  Log(Format("Request failed [{}]", _pErrorString().value_or("")));
  DestroyDriver();
  onFailCallback.Raise(*this);
}

void DownloadRequest::Log(std::string_view message, const Trackable* context) const {
  if (doDebug || doVerboseDebug) Log::Message(Format("DownloadRequest: {}", message), context);
}

std::optional<std::string> DownloadRequest::FindFormData(std::string_view key,
                                                         std::optional<std::string> defaultValue) const {
  const auto found = std::ranges::find(formData, key, &FormDataEntry::key);
  return found == formData.end() ? defaultValue : found->value;
}

std::optional<std::string> DownloadRequest::_pResponseString() const {
  if (!_transfer) return std::nullopt;
  return std::string(ResponseView());
}

std::string_view DownloadRequest::ResponseView() const {
  if (!_transfer || !_transfer->IsDone() || _transfer->Problem() || _refusal) return {};
  return Text::WithoutByteOrderMark(_transfer->Bytes());
}

std::optional<std::string> DownloadRequest::_pErrorString() const {
  if (_storeProblem) return _storeProblem;
  if (_refusal) return _refusal;
  return _transfer && !_transfer->HasTimedOut() ? _transfer->Problem() : std::nullopt;
}

std::shared_ptr<const ContentBundle> DownloadRequest::_pAssetBundle() const {
  if (!_transfer || !_transfer->IsDone() || _refusal) return nullptr;
  if (!_bundle) _bundle = ContentBundle::FromBytes(_transfer->Bytes());
  return _bundle;
}

float DownloadRequest::_pDecimalProgress() const { return _transfer ? _transfer->Progress() : 0; }

std::string DownloadRequest::_pRequestURLWithFormData() const {
  std::vector<std::string> fields;
  for (const FormDataEntry& entry : formData) fields.push_back(entry.key + "=" + entry.value.value_or(""));
  return fields.empty() ? _requestURL : _requestURL + "?" + Text::Join(fields, "&");
}
