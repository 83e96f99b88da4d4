#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "online/downloads/download_cache.h"
#include "online/downloads/form_data_entry.h"
#include "platform/base/event.h"
#include "platform/base/handle.h"
#include "platform/reflect/enums.h"
#include "platform/time/date_time.h"

class ContentBundle;
class Transfer;
class UpdateForwarder;
struct TransferRequest;

// FAILED: the retries ran out. ERROR: the body arrived, but the cache could not be written.
enum class DownloadStatus { NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR };
VELTO_ENUM(DownloadStatus, NOT_DOWNLOADING, DOWNLOADING, FAILED, SUCCEEDED, ERROR)

// The server, the cache in the writable folder, and the packaged folder.
enum class DownloadLocation { REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING };
VELTO_ENUM(DownloadLocation, REMOTE, LOCAL_PERSISTANT, LOCAL_STREAMING)

// Fetches one resource: its cached copy, else its packaged copy, else the server's, which it then caches. Transfers
// that fail or stall are retried, a copy that has expired is fetched afresh, and the whole fetch gives up at the
// deadline of Transfer::Limits().
//
// Make it with std::make_shared. While a transfer runs, the scene object that drives it shares the ownership, so the
// maker may forget it. A handler must not capture the shared pointer: it is given the request.
class DownloadRequest : public std::enable_shared_from_this<DownloadRequest> {
 public:
  static constexpr char FIDELITY_WILDCARD[] = "{fidelity}";
  static constexpr char LANGUAGE_WILDCARD[] = "{language}";
  static constexpr char PLATFORM_WILDCARD[] = "{platform}";
  static constexpr char DEFAULT_FIDELITY[] = "0";
  static constexpr char PLATFORM_WEB[] = "WebPlayer";
  static constexpr char PLATFORM_IOS[] = "iPhone";
  static constexpr char PLATFORM_ANDROID[] = "Android";
  static constexpr char ASSET_BUNDLE_DEFAULT_FILETYPE[] = ".horlo3d";
  static constexpr char ASSET_BUNDLE_MOBILE_FILETYPE[] = ".assetbundle";
  static constexpr int MAX_RETRYS = 3;
  static constexpr float DEFAULT_TIMEOUT = 2.5f;

  DownloadRequest();
  DownloadRequest(const DownloadRequest&) = delete;
  DownloadRequest& operator=(const DownloadRequest&) = delete;
  virtual ~DownloadRequest() = default;

  // Reads with its placeholders filled. Changing any of these five works out the address and the paths again.
  const std::string& requestUrl() const { return _requestURL; }
  void requestUrl(std::string url);
  const std::string& dataPath() const { return _dataPath; }
  void dataPath(std::string folderWithSlash);
  // An address without the placeholder switches its flag on, and it stays on for later addresses.
  bool doUseDefaultFidelity() const { return _isUsingDefaultFidelity; }
  void doUseDefaultFidelity(bool useDefault);
  bool doUseDefaultLanguage() const { return _isUsingDefaultLanguage; }
  void doUseDefaultLanguage(bool useDefault);
  bool doUseDefaultPlatform() const { return _isUsingDefaultPlatform; }
  void doUseDefaultPlatform(bool useDefault);

  // Starts the fetch, or starts it again. The failure handlers may run inside this call.
  void download();
  // Aborts the fetch and lets go of the body. The status, the flags and the handlers stay as they are.
  void ClearDownload();

  void Log(std::string_view message, const Trackable* context = nullptr) const;
  std::optional<std::string> FindFormData(std::string_view key, std::optional<std::string> defaultValue) const;

  DownloadStatus _pCurrentStatus() const { return _currentStatus; }
  DownloadLocation _pDownloadLocation() const { return _downloadLocation; }
  bool _pHasBeenDownloaded() const { return _hasBeenDownloaded; }
  bool _pHasEncounteredFatalError() const { return _hasEncounteredFatalError; }
  // Whether there is a transfer at all, finished or not.
  bool _pHasResponse() const { return _transfer != nullptr; }
  // False for one that was cleared on the way, although its status is still DOWNLOADING.
  bool _pIsFetching() const { return _transfer && _currentStatus == DownloadStatus::DOWNLOADING; }
  // None without a transfer, and empty unless it has succeeded.
  std::optional<std::string> _pResponseString() const;
  // The same text where it lies, for a body that may be too large to copy: good until the request starts another
  // transfer or is cleared.
  std::string_view ResponseView() const;
  // Why the last transfer failed, why its reply was refused, or why the cache could not be written, in words that name
  // the file. None also when the transfer timed out.
  std::optional<std::string> _pErrorString() const;
  // Null unless the body has arrived and is a bundle.
  std::shared_ptr<const ContentBundle> _pAssetBundle() const;
  float _pDecimalProgress() const;
  // Nothing in it is escaped.
  std::string _pRequestURLWithFormData() const;

  bool hasLocalFile() const;
  bool hasLocalHeaderFile() const;
  bool hasLocalStreamingFile() const;
  bool hasLocalStreamingHeaderFile() const;

  // Replaces the response headers. The first value of a name wins.
  void processResponseHeaders(std::span<const std::string> names, std::span<const std::string> values);
  // When the copy's lifetime began: when it came, or before by the age that the server gave it. Zero until a transfer
  // has succeeded.
  DateTime _pDownloadDate();
  int _pCacheTimeout();  // seconds
  bool _pIsCacheInDate();

  // These three follow the address.
  std::string fileName;
  std::string localFilePath;
  std::string streamingFilePath;

  std::string requestName;
  std::vector<FormDataEntry> formData;  // with any entry, the request is a POST
  OrderedMap<std::string, std::string> formHeaders;
  bool doDebug = false;
  bool doVerboseDebug = false;              // adds lines in every frame
  float _requestTimeout = DEFAULT_TIMEOUT;  // real seconds that the progress may stand still; below 0, for ever
  int maxAttempts = MAX_RETRYS;             // retries at each location
  int numAttempts = 0;
  int downloadSize = 0;  // bytes, as expected by the owner

  bool doRemoteDownload = true;
  bool doLocalDownload = true;
  bool doLocalHeaderInfo = true;
  bool doCacheDownload = true;
  bool doCacheHeaderInfo = true;  // else the copy is kept with a header file that holds none
  bool doUseCacheTimeout = true;
  bool hasTriedStreamingAssets = false;

  Event<DownloadRequest&> onSuccessCallBack;
  Event<DownloadRequest&> onFailCallback;

 protected:
  // Before each fetch, and before its success is reported. An override may take several frames, keeping the request
  // alive meanwhile, and then calls the matching completion.
  virtual void preProcessRequest() { onPreProcessComplete(); }
  virtual void postProcessResponse() { onPostProcessComplete(); }
  void onPreProcessComplete();
  void onPostProcessComplete() { success(); }

  // For subclasses whose address or body comes from outside. A refused body counts as a failed transfer.
  virtual bool AcceptsAddress() const { return true; }
  virtual bool AcceptsBody() const { return true; }
  // Whether a remote reply is kept beyond the fetch, where it may replace a good copy: then only the resource itself,
  // whole, is taken (Transfer::WhyNotToKeep), and anything else counts as a failed transfer. Its headers are kept only
  // with its copy.
  virtual bool KeepsReply() const { return doCacheDownload; }

 private:
  template <class T>
  void SetAddressPart(T& field, T value);
  void ResolveAddress();

  void StartLocalRead();
  void StartRemoteTransfer();
  void StartTransfer(DownloadLocation location, TransferRequest request);
  void BeginWatching();
  void DestroyDriver();
  void Update();
  void PollTransfer();
  bool HasTimedOut(const Transfer& transfer);
  float Deadline() const;
  std::optional<std::string> WhyNotToTake() const;
  void RetryOrFail(std::string_view reason);
  void Complete();
  void Store();
  void FailBusy();
  void Fail(DownloadStatus status = DownloadStatus::FAILED);

  // These are in download_request_caching.cpp.
  void processResponseHeaders(const Transfer& transfer);
  bool cacheDownload(std::string_view bytes);
  bool GoesOnWithoutStoring();
  std::string HeaderText() const;
  bool EnsureDataFolder();
  // `logged` is the log's line, with "{}" where the problem goes.
  bool FailToStore(std::string problem, std::string_view logged);
  std::string CopyFailure() const;
  const std::string& LocalHeaderPath() const;
  void fetchLocalHeaderInfo();
  void updateLocalHeaderDownload();
  void localHeaderInfoDownloadFail(std::string_view reason);
  void localHeaderInfoDownloadSuccess(std::string_view text);
  void parseDownloadTime();
  void success();
  void FetchFresherCopy();

  std::optional<std::string> _rawURL;
  std::string _requestURL;
  std::string _dataPath;
  std::string _streamingPath;
  std::string _persistantHeaderInfoFilePath;
  std::string _streamingHeaderInfoFilePath;
  bool _isUsingDefaultFidelity = true;
  bool _isUsingDefaultLanguage = true;
  bool _isUsingDefaultPlatform = false;

  DownloadStatus _currentStatus = DownloadStatus::NOT_DOWNLOADING;
  DownloadLocation _downloadLocation = DownloadLocation::REMOTE;
  Handle<UpdateForwarder> _updateObject;
  std::shared_ptr<Transfer> _transfer;
  std::shared_ptr<Transfer> _headerTransfer;
  mutable std::shared_ptr<const ContentBundle> _bundle;  // the body, once it has been unpacked
  std::optional<std::string> _refusal;       // why the reply of the finished transfer, or the address, was not taken
  std::optional<std::string> _storeProblem;  // why the cache could not be written, or read
  bool _isWaitingForCache = false;           // to store the body, while another process holds the cache
  float _cacheWaitTimer = 0;                 // real seconds
  size_t _lastBytes = 0;                     // received, when last seen
  float _timeoutTimer = 0;
  float _fetchTimer = 0;  // real seconds since `download`
  bool _hasPreprocessed = false;
  bool _hasBeenDownloaded = false;
  bool _hasEncounteredFatalError = false;

  DownloadCache::Headers _responseHeaders;
  DownloadCache::HeaderFile _cachedHeaderFile;  // as the cached copy was read
  bool _hasForeignHeaders = false;              // the cached copy's header file may be another's, and was not read
  bool _hasCheckedForLocalHeaderInfo = false;   // once in the request's life
  bool _hasDLDateBeenSet = false;
  bool _hasCacheTimeoutBeenSet = false;
  std::optional<DateTime> _storedTime;  // UTC, when the copy came: none for a local copy whose header file cannot say
  DateTime _downloadTime;
  int _cacheTimeout = 0;
};

// Never goes to the server.
class DownloadRequest_LocalOnly : public DownloadRequest {
 public:
  DownloadRequest_LocalOnly() { doRemoteDownload = doCacheDownload = doCacheHeaderInfo = false; }
};

// Neither reads nor writes a local copy.
class DownloadRequest_RemoteOnly : public DownloadRequest {
 public:
  DownloadRequest_RemoteOnly() { doLocalDownload = doLocalHeaderInfo = doCacheDownload = doCacheHeaderInfo = false; }
};

// Always goes to the server, and renews the cached copy.
class DownloadRequest_RemoteWCaching : public DownloadRequest {
 public:
  DownloadRequest_RemoteWCaching() { doLocalDownload = doLocalHeaderInfo = false; }
};
