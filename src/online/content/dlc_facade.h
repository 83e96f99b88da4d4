#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "navigation/flow/scene_bundle_source.h"
#include "online/content/dlc_asset.h"
#include "online/downloads/content_variant.h"

class JsonNode;

// The catalogue of downloadable content. As a start-up job it asks the content server which assets exist and deletes
// the cached files of those that were withdrawn; after that it fetches assets on request, falling back to the default
// quality, language and platform. It lasts for the run, in Facades<DLCFacade>. A game may derive its own from it.
class DLCFacade : public InitialisationObject, public IContentVariant, public ISceneBundleSource {
 public:
  using Action = std::function<void()>;
  using OnAssetReady = std::function<void(DownloadRequest&)>;
  using OnAssetFailed = std::function<void(DownloadRequest*)>;  // null when the catalogue has no such asset
  using Assets = std::vector<std::shared_ptr<DLCAsset>>;

  static constexpr bool DO_DEBUG = false;
  static constexpr char DATE_TIME_SAVE_KEY[] = "lastQueryDateTime";
  static constexpr char QUERY_SAVE_KEY[] = "lastQuery";

  static void Log(std::string_view message, const Trackable* context = nullptr);

  // Forced, it goes to the server first and to a local reply only when that fails. Ignored while anything downloads.
  // The callback runs whatever comes of it.
  void makeQueryRequest(bool forceFresh, Action onResult = nullptr);

  // The callbacks stay on the asset for its later fetches, so bind them weakly. Every failed fetch is reported, also
  // one after which another variant is tried: the request is then fetching again.
  void downloadAsset(const std::string& assetName, AssetType type, OnAssetReady onSuccess = nullptr,
                     OnAssetFailed onFailure = nullptr);
  // False when it has been downloaded already. One that is running starts afresh.
  bool startDownload(std::shared_ptr<DownloadRequest> request);
  void downloadAll();
  void startTagGroupDownload(const std::string& tag);
  void startTagGroupDownload(std::span<const std::string> tags);
  void startTypeDownload(AssetType type);
  void startTypeDownload(std::span<const AssetType> types);

  std::shared_ptr<DLCAsset> GetAsset(AssetType type, std::string_view assetName) const;
  Assets GetAssetsOfType(AssetType type) const;
  int GetNumAssetsOfType(AssetType type) const;
  int GetNumAssetsOfTypeDownloaded(AssetType type) const;
  // 1 when there are none.
  float GetAssetTypeDownloadProgress(AssetType type) const;

  int getDownloadQueueLength() const { return static_cast<int>(activeDownloads.size()); }
  bool _pIsDownloadingRemoteAsset() const;
  int64_t getTotalDownloadQueueFileSize() const;
  int64_t getCurrentDownloadBytes() const;
  int64_t getCurrentUndownloadedBytesInDownloadQueue() const;
  // The mean over the active transfers, or 0.
  float getCurrentDownloadProgress() const;

  virtual std::string getQueryUrl() const { return _contentServer + "/DLCTest/exampleResponse.json"; }
  virtual std::string getGameKey() const { return "ZIMFAL"; }
  virtual std::string getBuildNumber() const { return "1"; }
  std::string getFidelityInteger() const override { return DownloadRequest::DEFAULT_FIDELITY; }
  std::string getLanguageCode() const override;
  virtual std::string getTestBuild() const { return "true"; }

  void startInitialising() override;
  void DownloadSceneBundle(const std::string& sceneName, OnSuccess onSuccess, OnFailure onFailure) override;

  std::string _contentServer;  // such as "https://example.org"; without one, only a packaged reply can answer
  float _defaultRequestTimeout = DownloadRequest::DEFAULT_TIMEOUT;
  int _defaultMaxAttempts = DownloadRequest::MAX_RETRYS;
  bool _isExtendInitToInitialQueryResult = false;  // the job waits for the first query

  Assets dlcAssets;                                               // every reply adds to it
  Assets oldDLCAssets;                                            // the last run's, until a reply has come
  std::vector<std::shared_ptr<DownloadRequest>> activeDownloads;  // one request may be listed twice
  DateTime lastQueryTimeStamp;

 protected:
  void OnCreated() override;
  void Tick() override;

  // When the cache cannot be written. This one quits.
  virtual void HandleFatalError();
  virtual void OnInitialise() {}
  virtual void queryParseComplete() { Log("Parsing of json response complete!"); }

  // These two come before any caller's callback.
  virtual void assetParser(DownloadRequest& request);
  virtual void assetDownloadFailed(DownloadRequest& request);

  virtual void parseTextureAtlasTexture(DLCAsset&) {}
  virtual void parseTextureAtlas(DLCAsset&) {}
  virtual void parseNonDLCAsset(DownloadRequest&) {}
  virtual void parseText(DLCAsset&) {}
  virtual void parseImage(DLCAsset&) {}
  virtual void parseVideo(DLCAsset&) {}
  virtual void parseLevelBundle(DLCAsset&) {}
  virtual void parseItemBundle(DLCAsset&) {}

 private:
  // These are in dlc_facade_query.cpp.
  void LoadLastQuery();
  std::shared_ptr<DownloadRequest> NewQuery(bool forceFresh) const;
  bool ParseReply(std::string_view reply);
  void ParseEntry(const JsonNode& entry);
  void StoreReply(std::string_view reply);
  void DeleteWithdrawnAssets();

  void StartEach(const std::function<bool(const DLCAsset&)>& isWanted);

  VELTO_REFLECT(DLCFacade, InitialisationObject, _contentServer, _defaultRequestTimeout, _defaultMaxAttempts,
                _isExtendInitToInitialQueryResult)
};
