#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Texture;
class Transfer;

// A small queue of plain GETs, without the cache, retries or time-out of a DownloadRequest. Its owner updates it once a
// frame. Callbacks may add and cancel downloads.
class DownloadManager {
 public:
  static constexpr int INVALID_DOWNLOAD_ID = -1;
  static constexpr int VALID_DOWNLOAD_ID_START = 1;

  // Whatever the transfer holds, also after a failure; none for a download that never started.
  class IDownloadResult {
   public:
    virtual ~IDownloadResult() = default;
    virtual std::optional<std::string> _pText() const = 0;
    // Null when the body is no picture.
    virtual std::shared_ptr<Texture> _pTexture() const = 0;
  };

  class IDownloadInProgress {
   public:
    virtual ~IDownloadInProgress() = default;
    virtual float _pProgress() const = 0;
    // Without a result.
    virtual void Cancel() = 0;
  };

  using DResultCallback = std::function<void(IDownloadResult&)>;
  using DProgressCallback = std::function<void(IDownloadInProgress&)>;

  // One download, from its queueing to the end of the update after it has ended.
  class DownloadItem : public IDownloadResult, public IDownloadInProgress {
   public:
    DownloadItem(int id, std::string url, DResultCallback onResult, DProgressCallback onProgress, bool isStarting);

    bool _pIsQueued() const { return !_pIsEnded() && !_transfer; }
    bool _pIsActive() const { return !_pIsEnded() && _transfer; }
    bool _pIsEnded() const { return _id == INVALID_DOWNLOAD_ID; }

    std::optional<std::string> _pText() const override;
    std::shared_ptr<Texture> _pTexture() const override;
    float _pProgress() const override;
    void Cancel() override { _id = INVALID_DOWNLOAD_ID; }

   private:
    friend class DownloadManager;

    void Start();

    int _id;
    std::string _url;
    std::shared_ptr<Transfer> _transfer;
    DResultCallback _onResult;
    DProgressCallback _onProgress;
  };

  explicit DownloadManager(bool isAllowAsync = true) : _isAllowAsync(isAllowAsync) {}

  // Starts at once if this manager allows that, and else queues. Either callback may be empty.
  int BeginDownload(std::string url, DResultCallback onResult, DProgressCallback onProgress = nullptr);
  // Starts when nothing else is running.
  int QueueDownload(std::string url, DResultCallback onResult, DProgressCallback onProgress = nullptr);

  // These give the result callback what there is so far, unless the download has ended already.
  void CancelDownload(int id) { EndDownload(FindDownload(id)); }
  void CancelDownload(std::shared_ptr<DownloadItem> item) { EndDownload(std::move(item)); }
  void EndDownload(std::shared_ptr<DownloadItem> item);

  std::shared_ptr<DownloadItem> FindDownload(int id) const;
  void Update();

 private:
  int _newDownloadId() { return _nextDownloadId++; }
  int Add(std::string url, DResultCallback onResult, DProgressCallback onProgress, bool isStarting);
  void StartNextIfIdle();
  void Poll(std::shared_ptr<DownloadItem> item);

  int _nextDownloadId = VALID_DOWNLOAD_ID_START;
  std::vector<std::shared_ptr<DownloadItem>> _downloads;
  bool _isAllowAsync;
};
