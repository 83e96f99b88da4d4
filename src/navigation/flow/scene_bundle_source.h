#pragma once

#include <functional>
#include <memory>
#include <string>

class ContentBundle;

// What a SceneLoader needs of the content service, which lives in a higher layer and registers itself in
// Facades<ISceneBundleSource>.
class ISceneBundleSource {
 public:
  // One bundle's download, which the service owns. It need only be good for the length of a callback.
  class IRequest {
   public:
    virtual ~IRequest() = default;

    virtual bool _pHasResponse() const = 0;
    virtual std::shared_ptr<const ContentBundle> _pAssetBundle() const = 0;
    // After a failure: the service has already begun to try another address, and will call back again.
    virtual bool _pIsFetching() const = 0;
    virtual void ClearDownload() = 0;
  };

  using OnSuccess = std::function<void(IRequest&)>;
  using OnFailure = std::function<void(IRequest*)>;  // null when the service knows no such bundle

  virtual ~ISceneBundleSource() = default;

  // Either callback may come inside this call. Both are safe to keep, and to call again for later fetches.
  virtual void DownloadSceneBundle(const std::string& sceneName, OnSuccess onSuccess, OnFailure onFailure) = 0;
};
