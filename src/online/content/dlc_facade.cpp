/*
 * Runs the content catalogue from the start-up query to the fetching of assets and the figures
 * about their progress. Asset fetches, single or by group, meet in startDownload, which starts the
 * request and lists it in activeDownloads. Tick removes requests that have stopped fetching and
 * treats a status of ERROR as fatal for the whole game, while assetDownloadFailed sends other
 * failures back through startDownload with one more default setting. The lookups read dlcAssets,
 * and the byte and queue figures read activeDownloads.
 */
#include "online/content/dlc_facade.h"

#include <algorithm>

#include "core/data/global_defines.h"
#include "core/services/facades.h"
#include "online/content/internet_check_facade.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/text/format.h"

namespace {

// A request as the scene loader sees it.
class SceneBundleRequest : public ISceneBundleSource::IRequest {
 public:
  explicit SceneBundleRequest(DownloadRequest& request) : _request(request) {}

  bool _pHasResponse() const override { return _request._pHasResponse(); }
  std::shared_ptr<const ContentBundle> _pAssetBundle() const override { return _request._pAssetBundle(); }
  bool _pIsFetching() const override { return _request._pIsFetching(); }
  void ClearDownload() override { _request.ClearDownload(); }

 private:
  // Borrowed. DownloadSceneBundle makes this adapter on the stack of a callback, so the receiver
  // must not keep its address after returning.
  DownloadRequest& _request;
};

}  // namespace

void DLCFacade::Log(std::string_view message, const Trackable* context) {
  // Only types and namespaces are looked up before the double colon, so this reaches the logger
  // and not this function. Calls to Log::Error don't depend on DO_DEBUG.
  if (DO_DEBUG) Log::Message(Format("DLC: {}", message), context);
}

std::string DLCFacade::getLanguageCode() const { return GameDefines::GlobalDefines::DEFAULT_LANGUAGE; }

void DLCFacade::OnCreated() {
  InitialisationObject::OnCreated();
  Owner().KeepAcrossScenes();
  // One object is registered under three types, so users of the variant or the scene bundles need
  // not know this class.
  Facades<DLCFacade>::Register(this);
  Facades<IContentVariant>::Register(this);
  Facades<ISceneBundleSource>::Register(this);
}

void DLCFacade::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  Log("Initialising");
  LoadLastQuery();

  const Action finish = [this] { _currentState = InitialisationState::FINISHED; };
  InternetCheckFacade::RequestInternetCheck([&](bool isOnline) {
    Log(Format("Has internet? [{}]", isOnline));
    // Online, the query is forced to the server; offline, it is not. With
    // _isExtendInitToInitialQueryResult set, the query runs finish when its result is in;
    // otherwise the next line finishes the job without waiting for the reply.
    makeQueryRequest(isOnline, _isExtendInitToInitialQueryResult ? finish : nullptr);
    if (!_isExtendInitToInitialQueryResult) finish();
  });
  OnInitialise();
}

void DLCFacade::Tick() {
  bool hasFatalError = false;
  std::erase_if(activeDownloads, [&](const std::shared_ptr<DownloadRequest>& request) {
    // The status is read before the request can be dropped, since one that ended in ERROR may have
    // stopped fetching and leaves the list in this same pass.
    hasFatalError |= request->_pCurrentStatus() == DownloadStatus::ERROR;
    return !request->_pIsFetching();
  });
  if (!hasFatalError) return;

  Log::Error("DLCFacade::Update - FATAL ERROR FOUND, stopping all downloads and handling error.", this);
  // The list is emptied first, so whatever ClearDownload sets off can change activeDownloads
  // without disturbing this loop.
  for (const auto& request : std::exchange(activeDownloads, {})) request->ClearDownload();
  HandleFatalError();
}

void DLCFacade::HandleFatalError() {
  Log::Error("DLCFacade::Update - FATAL ERROR HANDLE, Handled at base DLVFacade level... quitting game.", this);
  Application::Quit();
}

bool DLCFacade::startDownload(std::shared_ptr<DownloadRequest> request) {
  Log(Format("Request to start download [{}] was recieved.", request->requestName));
  if (request->_pHasBeenDownloaded()) {
    Log("Download already finished. Ignoring request.");
    return false;
  }
  // A fetch may fail at once, and assetDownloadFailed then starts the same request again inside
  // this call. That is how one request comes to be listed twice.
  request->download();
  activeDownloads.push_back(std::move(request));
  return true;
}

// An unknown asset fails with null and one already downloaded succeeds, both before this returns
// and without storing a callback. Otherwise the callbacks are added before the start, because the
// fetch may end during it.
void DLCFacade::downloadAsset(const std::string& assetName, AssetType type, OnAssetReady onSuccess,
                              OnAssetFailed onFailure) {
  Log(Format("Received download request for specific asset [{}]", assetName));
  const std::shared_ptr<DLCAsset> asset = GetAsset(type, assetName);
  if (!asset) {
    Log("Asset not found.");
    if (onFailure) onFailure(nullptr);
  } else if (asset->_pHasBeenDownloaded()) {
    Log("Download was not needed. File already downloaded.");
    if (onSuccess) onSuccess(*asset);
  } else {
    if (onSuccess) asset->onSuccessCallBack.Add(std::move(onSuccess));
    if (onFailure) asset->onFailCallback.Add([onFailure](DownloadRequest& request) { onFailure(&request); });
    Log("Download is required.");
    startDownload(asset);
  }
}

// The scene's name must equal the asset key of a LEVEL_BUNDLE entry. Both callbacks are called
// without a test for empty, so pass both. A null request tells the loader that the catalogue has
// no such level.
void DLCFacade::DownloadSceneBundle(const std::string& sceneName, OnSuccess onSuccess, OnFailure onFailure) {
  const auto onReady = [onSuccess](DownloadRequest& request) {
    SceneBundleRequest bundleRequest(request);
    onSuccess(bundleRequest);
  };
  const auto onFailed = [onFailure](DownloadRequest* request) {
    if (!request) return onFailure(nullptr);
    SceneBundleRequest bundleRequest(*request);
    onFailure(&bundleRequest);
  };
  downloadAsset(sceneName, AssetType::LEVEL_BUNDLE, onReady, onFailed);
}

// Walks a copy, since a failure callback may run at once and change the catalogue.
void DLCFacade::StartEach(const std::function<bool(const DLCAsset&)>& isWanted) {
  for (const std::shared_ptr<DLCAsset>& asset : Assets(dlcAssets)) {
    if (isWanted(*asset)) startDownload(asset);
  }
}

void DLCFacade::downloadAll() {
  StartEach([](const DLCAsset&) { return true; });
}

void DLCFacade::startTagGroupDownload(const std::string& tag) {
  // Tags must match exactly: the server's text "hd, intro" gives "hd" and " intro", so a search
  // for "intro" passes that asset by.
  StartEach([&](const DLCAsset& asset) { return std::ranges::count(asset.assetTags, tag) > 0; });
}

void DLCFacade::startTagGroupDownload(std::span<const std::string> tags) {
  for (const std::string& tag : tags) startTagGroupDownload(tag);
}

void DLCFacade::startTypeDownload(AssetType type) {
  StartEach([&](const DLCAsset& asset) { return asset.assetType == type; });
}

void DLCFacade::startTypeDownload(std::span<const AssetType> types) {
  for (const AssetType type : types) startTypeDownload(type);
}

void DLCFacade::assetParser(DownloadRequest& request) {
  // A request that is not a DLCAsset makes this cast throw std::bad_cast, so call this for assets
  // only.
  auto& asset = dynamic_cast<DLCAsset&>(request);
  Log(Format("Parsing asset [{}]", asset.requestName));
  Log(Format("Parsing {}", asset.assetType));
  switch (asset.assetType) {
    case AssetType::TEXT: return parseText(asset);
    case AssetType::IMAGE: return parseImage(asset);
    case AssetType::VIDEO: return parseVideo(asset);
    case AssetType::ITEM_BUNDLE: return parseItemBundle(asset);
    case AssetType::LEVEL_BUNDLE: return parseLevelBundle(asset);
    case AssetType::TEXTURE_ATLAS: return parseTextureAtlas(asset);
    case AssetType::TEXTURE_ATLAS_TEXTURE: return parseTextureAtlasTexture(asset);
  }
}

// Retries a failed request with defaults that add up: first fidelity, then language as well, then
// platform too. A request that began with none of them set therefore gets up to four variants, and
// the fourth failure is final.
void DLCFacade::assetDownloadFailed(DownloadRequest& request) {
  request.ClearDownload();
  // Another variant could not be stored either, and a restart would hide the error from Tick.
  if (request._pCurrentStatus() == DownloadStatus::ERROR) return;

  if (!request.doUseDefaultFidelity()) {
    Log("Asset download failed. Attempting to download using default fidelity.");
    request.doUseDefaultFidelity(true);
  } else if (!request.doUseDefaultLanguage()) {
    Log("Asset download failed. Attempting to download using default language.");
    request.doUseDefaultLanguage(true);
  } else if (!request.doUseDefaultPlatform()) {
    Log("Asset download failed. Attempting to download using default platform.");
    request.doUseDefaultPlatform(true);
  } else {
    return Log("Asset download failed using all default parameters.");
  }
  // The active list shares ownership, so the request must already be held by a shared_ptr;
  // shared_from_this throws otherwise.
  startDownload(request.shared_from_this());
}

// The type is part of the key, so an image and a text may have the same name. The first match
// wins.
std::shared_ptr<DLCAsset> DLCFacade::GetAsset(AssetType type, std::string_view assetName) const {
  const auto found = std::ranges::find_if(
      dlcAssets, [&](const auto& asset) { return asset->assetType == type && asset->requestName == assetName; });
  return found == dlcAssets.end() ? nullptr : *found;
}

DLCFacade::Assets DLCFacade::GetAssetsOfType(AssetType type) const {
  Assets assets = dlcAssets;
  std::erase_if(assets, [&](const auto& asset) { return asset->assetType != type; });
  return assets;
}

int DLCFacade::GetNumAssetsOfType(AssetType type) const {
  return static_cast<int>(std::ranges::count(dlcAssets, type, &DLCAsset::assetType));
}

int DLCFacade::GetNumAssetsOfTypeDownloaded(AssetType type) const {
  return static_cast<int>(std::ranges::count_if(
      dlcAssets, [&](const auto& asset) { return asset->assetType == type && asset->_pHasBeenDownloaded(); }));
}

// Counts whole files, not bytes: 3 of 4 downloaded gives 0.75, however far the fourth has come.
float DLCFacade::GetAssetTypeDownloadProgress(AssetType type) const {
  const int count = GetNumAssetsOfType(type);
  return count == 0 ? 1 : static_cast<float>(GetNumAssetsOfTypeDownloaded(type)) / static_cast<float>(count);
}

// Fetches from a non-remote location don't count, nor do requests outside the catalogue, such as
// the catalogue query itself.
bool DLCFacade::_pIsDownloadingRemoteAsset() const {
  return std::ranges::any_of(activeDownloads, [&](const std::shared_ptr<DownloadRequest>& request) {
    return request->_pIsFetching() && request->_pDownloadLocation() == DownloadLocation::REMOTE &&
           std::find(dlcAssets.begin(), dlcAssets.end(), request) != dlcAssets.end();
  });
}

int64_t DLCFacade::getTotalDownloadQueueFileSize() const {
  int64_t bytes = 0;
  // An asset whose size the server gave in unreadable form has size 0 and adds nothing here.
  for (const auto& request : activeDownloads) bytes += request->downloadSize;
  return bytes;
}

int64_t DLCFacade::getCurrentDownloadBytes() const {
  // Summed as double and cut to whole bytes once at the end: two assets of 1001 bytes, each half
  // done, give 1001, where cutting each one would give 1000.
  double bytes = 0;
  for (const auto& request : activeDownloads) bytes += double{request->_pDecimalProgress()} * request->downloadSize;
  return static_cast<int64_t>(bytes);
}

int64_t DLCFacade::getCurrentUndownloadedBytesInDownloadQueue() const {
  return getTotalDownloadQueueFileSize() - getCurrentDownloadBytes();
}

float DLCFacade::getCurrentDownloadProgress() const {
  float sum = 0;
  for (const auto& request : activeDownloads) sum += request->_pDecimalProgress();
  // Only requests with a response enter the divisor. Progress of 0.4 and 0.8, beside a third
  // request at 0 without a response, gives 0.6; once the third has its response, the figure falls
  // to 0.4.
  const auto count = std::ranges::count_if(activeDownloads, &DownloadRequest::_pHasResponse);
  return count == 0 ? 0 : sum / static_cast<float>(count);
}
