#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/signals/signal_sender.h"
#include "core/startup/scene_loader_interface.h"
#include "navigation/flow/scene_bundle_source.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

class SceneLoad;

// Loads one scene: a built-in one, or one from a bundle that lies in a file or comes from the content service.
// To see a single load through, its object must be kept across scenes.
class SceneLoader : public Component, public ISceneLoader {
 public:
  static constexpr bool DO_DEBUG = true;
  static constexpr int DELAY_FRAMES = 2;  // lets a loading screen be drawn first

  // Of the scenes that any SceneLoader has loaded and that are still there.
  static bool IsSceneLoaded(const std::string& sceneName);
  static bool IsSceneLoadedLast(const std::string& sceneName);
  static void SetLoadedScene(std::string sceneName) { *_sLoadedSceneNames = {std::move(sceneName)}; }
  static void AddLoadedScene(std::string sceneName);

  static std::string GetPlatformFolder() { return "Android"; }  // on every device: bundles are shipped there
  static void Log(std::string_view message, const Trackable* o = nullptr);

  // Uses the settings as they are now. The callback comes exactly once if this answers true, possibly before it does:
  // with false when the load fails or a later attempt supersedes it.
  bool AttemptLoadLevel(std::function<void(bool)> onComplete) override;
  void OnSignal();

  // False during the delay and while a bundle is being fetched.
  bool isLoading() const;
  float _pLoadingProgress() const;
  const std::string& _pLoadedLevelName() const;
  std::string streamingFilePath() const;
  std::string persistantFilePath() const;

  std::string levelName;
  bool assetbundle = false;
  bool forceLoadIfAlreadyLoaded = false;
  bool loadAdditively = false;
  SignalSender onLoadComplete;

 private:
  struct Attempt;
  using AttemptPtr = std::shared_ptr<Attempt>;

  void Run(Routine routine, Attempt& attempt);
  Routine LoadLevel(AttemptPtr attempt, std::shared_ptr<const ContentBundle> bundle);
  Routine LoadSceneBundle(AttemptPtr attempt);
  void Download(ISceneBundleSource& source, const AttemptPtr& attempt);
  void downloadComplete(const AttemptPtr& attempt, ISceneBundleSource::IRequest& request);
  void downloadFailed(Attempt& attempt, ISceneBundleSource::IRequest* request);

  static inline RunLocal<std::vector<std::string>> _sLoadedSceneNames;  // oldest first

  AttemptPtr _latestAttempt;
  std::shared_ptr<const SceneLoad> levelLoader;

  VELTO_REFLECT(SceneLoader, Component, levelName, assetbundle, forceLoadIfAlreadyLoaded, loadAdditively,
                onLoadComplete, OnSignal)
};
