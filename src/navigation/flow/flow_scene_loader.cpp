#include "navigation/flow/flow_scene_loader.h"

#include <utility>

#include "core/data/json/json_editing.h"
#include "core/services/facades.h"
#include "core/startup/initialisation_facade.h"
#include "navigation/flow/flow_facade.h"
#include "navigation/flow/flow_json.h"
#include "navigation/flow/scene_flow_data.h"
#include "navigation/flow/scene_loader.h"
#include "navigation/screens/screen_facade.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

namespace {

bool IsSceneAlreadyLoadedAndNotWantReload(const FlowSceneLoader::SceneArgs& scene) {
  return !scene._isForceLoad && !scene._isAdditive && SceneLoader::IsSceneLoaded(scene._sceneName);
}

// The link as it is passed on to the real target: its scenes are loaded by then, and its flow block has run.
JsonNode AddIgnoreFlag(const JsonNode& origData) {
  FlowSceneLoader::FlowData ignored;
  ignored._isIgnore = true;
  const JsonNode copy = origData.Is(JsonType::Object) ? Extensions::DeepCopyJson(origData) : JsonNode::NewObject();
  copy.Set(FlowSceneLoader::SCENE_SECTION, ignored.ToJson());
  copy.Remove("flow");
  return copy;
}

}  // namespace

// One change of location, kept until its scenes have loaded.
struct FlowSceneLoader::Change {
  FlowData args;
  std::string targetLocation;
  std::string linkName;
  JsonNode linkData;
};

void FlowSceneLoader::ChangeLocation(const std::string& /*previous*/, std::string& current, const std::string& linkName,
                                     const JsonNode& linkData, const JsonNode& currentLocationData) {
  // The loading location comes with the target's link, and must not take over the target's load.
  if (_ownRedirect == Redirect{current, linkData}) return;
  _ownRedirect.reset();

  FlowData args;
  args._loadingLocation = _defaultLoadingLocation;
  args.ReadFromJson(FlowJson::Get(currentLocationData, SCENE_SECTION), true);
  args.ReadFromJson(FlowJson::Get(linkData, SCENE_SECTION), true);
  if (args._isIgnore) return;
  if (args._isClearOnEnter || _wasClearSceneOnExit) args.AddEmptyScene(_emptyScene);
  _wasClearSceneOnExit = args._isClearOnExit;

  if (!LoadScenes(std::make_shared<Change>(Change{args, current, linkName, linkData}))) return;
  if (args._loadingLocation.empty()) return Log::Warning("[FlowSceneLoader] No loading location", this);
  current = args._loadingLocation;
  _ownRedirect = {current, linkData};
}

void FlowSceneLoader::OnCreated() {
  _sceneLoader = Owner().AddComponent<SceneLoader>();
  FlowFacade::AddLocationHandler(this);
  _singleton->Set(this);
  ScreenFacade::_onFlowChangeComplete->Add(this, &FlowSceneLoader::OnScreenChanged);
}

void FlowSceneLoader::Tick() {
  if (_deferredLoadScene && _pIsLoadSceneBlocked()) {
    ReportBlockers();
  } else if (_deferredLoadScene) {
    OnScreenChanged();  // after an instant exit the event comes before the loading screen has joined the active list
    LoadScene(0, std::exchange(_deferredLoadScene, nullptr));
  }
  for (const ChangePtr& change : std::exchange(_deferredOnScenesLoaded, {})) OnScenesLoaded(change);

  if (_loadingScreen && _sceneLoader && _sceneLoader->isLoading()) {
    _loadingScreen->SetLoadingProgress(_sceneLoader->_pLoadingProgress());
  }
}

// True when the change goes on later.
bool FlowSceneLoader::LoadScenes(const ChangePtr& change) {
  const std::vector<SceneArgs>& scenes = change->args._scenes;
  if (scenes.empty() || (scenes.size() == 1 && IsSceneAlreadyLoadedAndNotWantReload(scenes[0]))) {
    return OnScenesLoaded(change);
  }
  _deferredLoadScene = change;
  return true;
}

// Starts the first scene from that index on that needs loading. When there is none, or no way to load it, the change
// completes all the same.
void FlowSceneLoader::LoadScene(size_t sceneIndex, const ChangePtr& change) {
  if (!_sceneLoader) {
    Log::Error("[FlowSceneLoader] No scene loader", this);
  } else if (_sceneLoader->isLoading()) {
    Log::Error("[FlowSceneLoader] Scene loader busy", this);
  } else {
    for (; sceneIndex < change->args._scenes.size(); ++sceneIndex) {
      if (StartLoading(sceneIndex, change)) return;
    }
  }
  _deferredOnScenesLoaded.push_back(change);
}

bool FlowSceneLoader::StartLoading(size_t sceneIndex, const ChangePtr& change) {
  const SceneArgs& scene = change->args._scenes[sceneIndex];
  if (IsSceneAlreadyLoadedAndNotWantReload(scene)) return false;

  _sceneLoader->levelName = scene._sceneName;
  _sceneLoader->assetbundle = scene._isAssetBundle;
  _sceneLoader->loadAdditively = scene._isAdditive;
  _sceneLoader->forceLoadIfAlreadyLoaded = scene._isForceLoad;
  return _sceneLoader->AttemptLoadLevel(Weakly(this, [this, sceneIndex, change, name = scene._sceneName](bool success) {
    if (!success) Log::Warning("[FlowSceneLoader] Failed loading scene '" + name + "'", this);
    LoadScene(sceneIndex + 1, change);
  }));
}

// True when the change goes on later.
bool FlowSceneLoader::OnScenesLoaded(const ChangePtr& change) {
  if (!_checkSceneInitialization || !InitialisationFacade::_pExists() ||
      InitialisationFacade::Instance()->_pHasFinished()) {
    OnFinished(*change);
    return false;
  }
  InitialisationFacade::Instance()->_pOnFinished().Add(this, [change] { OnFinished(*change); });
  if (_loadingScreen) _loadingScreen->_pLoadingStage(_loadingScreen->_pLoadingStage() + 1);
  return true;
}

void FlowSceneLoader::OnFinished(const Change& change) {
  const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance();
  if (!flow) return;
  if (flow->CurrentLocation() == change.args._loadingLocation) flow->ForgetCurrentLocation();
  if (flow->CurrentLocation() != change.targetLocation) {
    flow->ManualChangeLocation(change.targetLocation, change.linkName, AddIgnoreFlag(change.linkData));
  }
  if (!change.args._onLoadedLink.empty()) flow->FollowLink(change.args._onLoadedLink);
}

void FlowSceneLoader::OnScreenChanged() {
  const Handle<ScreenFacade> screens = Facades<ScreenFacade>::Instance();
  if (screens) _loadingScreen = screens->FindActiveScreenOfType<ILoadingScreen>();
}
