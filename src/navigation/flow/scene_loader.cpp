/*
 * Loads a scene by name, directly or out of a bundle, and reports the outcome through a callback.
 * AttemptLoadLevel chooses the path: LoadLevel at once, LoadSceneBundle for a bundle on disk, or
 * Download, whose answer leads to one of those two. An Attempt carries the name, mode and callback
 * along the whole path, so the component's settings may change meanwhile. A new attempt makes the
 * earlier one report failure at once, but does not stop its routine.
 */
#include "navigation/flow/scene_loader.h"

#include <algorithm>
#include <utility>

#include "core/services/facades.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/content/content_bundle.h"
#include "platform/content/resources.h"
#include "platform/content/scene_load.h"
#include "platform/net/transfer.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/text/format.h"

namespace {

std::string BundlePath(const std::string& folder, const std::string& sceneName) {
  return Format("{}/{}/{}.assetbundle", folder, SceneLoader::GetPlatformFolder(), sceneName);
}

// The packaged file if there is one, else the place for a written one.
std::string FindBundlePath(const std::string& sceneName) {
  const std::string packaged = BundlePath(Folders::Packaged(), sceneName);
  return Files::Exists(packaged) ? packaged : BundlePath(Folders::Writable(), sceneName);
}

}  // namespace

struct SceneLoader::Attempt {
  // Only the first outcome counts. The callback may start the next attempt.
  void SafeCallOnLoadCompleteAction(bool success) {
    isAwaitingDownload = false;
    // The callback is taken out before it runs. If it starts another attempt, which reports
    // failure to this one, nothing is called a second time.
    if (const auto action = std::exchange(onComplete, nullptr)) action(success);
  }

  std::string sceneName;
  bool isAdditive;
  std::function<void(bool)> onComplete;
  // True until the service's answer is accepted or the attempt ends; later answers are then
  // ignored.
  bool isAwaitingDownload = false;
};

bool SceneLoader::IsSceneLoaded(const std::string& sceneName) {
  return std::ranges::count(*_sLoadedSceneNames, sceneName) > 0;
}

bool SceneLoader::IsSceneLoadedLast(const std::string& sceneName) {
  return !_sLoadedSceneNames->empty() && _sLoadedSceneNames->back() == sceneName;
}

// Keeps names unique and the newest last: adding A to [A, B] gives [B, A], so IsSceneLoadedLast
// holds for A.
void SceneLoader::AddLoadedScene(std::string sceneName) {
  std::erase(*_sLoadedSceneNames, sceneName);
  _sLoadedSceneNames->push_back(std::move(sceneName));
}

void SceneLoader::Log(std::string_view message, const Trackable* o) {
  if (DO_DEBUG) Log::Message(Format("SceneLoader: {}", message), o);
}

// True means that the outcome comes through onComplete, possibly before this returns. False means
// that nothing was started and onComplete is never called, so the caller must carry on by itself,
// as FlowSceneLoader does by trying its next scene.
bool SceneLoader::AttemptLoadLevel(std::function<void(bool)> onComplete) {
  Log(Format("Attempting to load level [{}]", levelName), this);
  if (!forceLoadIfAlreadyLoaded && IsSceneLoaded(levelName)) {
    Log("Level loading not required.", this);
    return false;
  }

  // The settings are read first, because the superseded callback may change them.
  const bool isBundle = assetbundle;
  const auto attempt = std::make_shared<Attempt>(Attempt{levelName, loadAdditively, std::move(onComplete)});
  if (const AttemptPtr earlier = std::exchange(_latestAttempt, nullptr)) earlier->SafeCallOnLoadCompleteAction(false);
  _latestAttempt = attempt;

  if (!isBundle) {
    Log("Loading level.", this);
    Run(LoadLevel(attempt, nullptr), *attempt);
    return true;
  }
  if (Files::Exists(FindBundlePath(attempt->sceneName))) {
    Log("Loading scene from file.", this);
    Run(LoadSceneBundle(attempt), *attempt);
    return true;
  }

  Log(Format("Unable to find scene bundle at path [{}]", BundlePath(Folders::Packaged(), attempt->sceneName)), this);
  const Handle<ISceneBundleSource> source = Facades<ISceneBundleSource>::Instance();
  if (!source) {
    Log("Could not load level bundle", this);
    _latestAttempt = nullptr;
    return false;
  }
  Download(*source, attempt);
  return true;
}

void SceneLoader::OnSignal() {
  if (!AttemptLoadLevel(nullptr)) Log(Format("Not switching to scene: {} (already loaded)", levelName), this);
}

// Covers only the scene load itself. During the delay frames, the reading of a bundle file or a
// download, levelLoader is not yet set for that attempt.
bool SceneLoader::isLoading() const { return levelLoader && !levelLoader->IsDone(); }
float SceneLoader::_pLoadingProgress() const { return levelLoader ? levelLoader->Progress() : 0; }
const std::string& SceneLoader::_pLoadedLevelName() const { return SceneLoad::CurrentSceneName(); }
std::string SceneLoader::streamingFilePath() const { return BundlePath(Folders::Packaged(), levelName); }
std::string SceneLoader::persistantFilePath() const { return BundlePath(Folders::Writable(), levelName); }

void SceneLoader::Run(Routine routine, Attempt& attempt) {
  // Both routines begin with a wait, so one that is not running was refused.
  if (!StartRoutine(std::move(routine)).IsRunning()) attempt.SafeCallOnLoadCompleteAction(false);
}

// A null bundle means that the scene is loaded without mounting anything. The routine holds its
// own references to attempt and bundle, so both last through the waits.
Routine SceneLoader::LoadLevel(AttemptPtr attempt, std::shared_ptr<const ContentBundle> bundle) {
  for (int frame = 0; frame < DELAY_FRAMES; ++frame) co_await EndOfFrame{};

  const std::string& name = attempt->sceneName;
  Log((attempt->isAdditive ? "Loading scene additively: " : "Loading scene now: ") + name, this);
  const auto load = SceneLoad::Start(name, attempt->isAdditive ? LoadMode::ADDITIVE : LoadMode::SINGLE);
  // The local copy is what this routine waits on, since another attempt may replace levelLoader
  // meanwhile.
  levelLoader = load;
  if (bundle) {
    {
      Resources::Mount(bundle);
      // Unmounts when the block is left, and also if the routine is destroyed during one of the
      // waits.
      const ScopeExit unmount([&] { Resources::Unmount(bundle); });
      co_await load;
      co_await EndOfFrame{};  // what the scene loads on its first frame may be in the bundle too
    }
    // A bundle of the level downloaded anew may hold newer templates and models under the same names, so none of this
    // one's is served from memory again, and what no component names goes now.
    Resources::Forget(*bundle);
  } else {
    co_await load;
  }

  const bool hasLoaded = !load->HasFailed();
  if (hasLoaded) {
    // Recorded before the callback, which may ask IsSceneLoaded or start the next scene.
    attempt->isAdditive ? AddLoadedScene(name) : SetLoadedScene(name);
    Log(Format("Scene loading complete. Current level name [{}]", _pLoadedLevelName()), this);
  }
  attempt->SafeCallOnLoadCompleteAction(hasLoaded);
  if (hasLoaded) onLoadComplete.SendSignals(*this);
  // Another attempt may have stored its own load here by now, and isLoading must go on seeing that
  // one.
  if (levelLoader == load) levelLoader = nullptr;
}

Routine SceneLoader::LoadSceneBundle(AttemptPtr attempt) {
  // The path is looked up afresh, so after a download this finds a file written since the attempt
  // began.
  const std::string url = "file://" + FindBundlePath(attempt->sceneName);
  Log(Format("Retrieving [{}]", url), this);
  const std::shared_ptr<Transfer> transfer = Transfer::Start({url});
  co_await transfer;

  // A failed transfer and bytes that give no bundle are treated alike.
  if (const auto bundle = transfer->Problem() ? nullptr : ContentBundle::FromBytes(transfer->Bytes())) {
    Log("SceneLoader: Level loaded from file. Loading scene", this);
    // LoadLevel runs as a routine of its own and takes over the duty to report the outcome.
    Run(LoadLevel(attempt, bundle), *attempt);
  } else {
    Log("Unable to download: " + url, this);
    attempt->SafeCallOnLoadCompleteAction(false);
  }
}

// The service keeps these callbacks for good, so each looks whether its attempt still waits.
void SceneLoader::Download(ISceneBundleSource& source, const AttemptPtr& attempt) {
  // Set before the call, because the service may answer inside it and an answer to an attempt that
  // is not waiting is ignored.
  attempt->isAwaitingDownload = true;
  source.DownloadSceneBundle(attempt->sceneName,
                             Weakly(this, [this, attempt](auto& request) { downloadComplete(attempt, request); }),
                             Weakly(this, [this, attempt](auto* request) { downloadFailed(*attempt, request); }));
}

void SceneLoader::downloadComplete(const AttemptPtr& attempt, ISceneBundleSource::IRequest& request) {
  // Takes the first success only. A repeated call, or one for an attempt that has been superseded,
  // finds the flag cleared.
  if (!std::exchange(attempt->isAwaitingDownload, false)) return;
  // With a response the bundle comes straight from memory; otherwise it is read from disk.
  Run(request._pHasResponse() ? LoadLevel(attempt, request._pAssetBundle()) : LoadSceneBundle(attempt), *attempt);
  // Comes last, once the routine has its own reference to the bundle.
  request.ClearDownload();
}

void SceneLoader::downloadFailed(Attempt& attempt, ISceneBundleSource::IRequest* request) {
  // While the service is trying another address the attempt stays waiting, so a later success
  // still counts. A null request means an unknown bundle, which is final.
  if (!attempt.isAwaitingDownload || (request && request->_pIsFetching())) return;
  if (request && request->_pHasResponse()) request->ClearDownload();
  Log("Could not load level bundle", this);
  attempt.SafeCallOnLoadCompleteAction(false);
}
