#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/singleton.h"
#include "core/util/simple_integer_id_generator.h"
#include "navigation/flow/location_handler.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"

class SceneLoader;

// Loads the scenes that a location or its link names. It sends the flow to a loading location meanwhile, and enters the
// real target afterwards. It belongs on an object that lasts for the run, such as the FlowFacade's.
class FlowSceneLoader : public Component, public ILocationHandler {
 public:
  static constexpr char LOG_TAG[] = "[FlowSceneLoader] ";
  static constexpr char SCENE_SECTION[] = "scene";

  // Implemented by a screen of the loading location.
  class ILoadingScreen {
   public:
    virtual ~ILoadingScreen() = default;

    // From 0 to 1, anew for each scene.
    virtual void SetLoadingProgress(float progress) = 0;
    // Goes up by one when the wait for the start-up queue begins.
    virtual int _pLoadingStage() const = 0;
    virtual void _pLoadingStage(int stage) = 0;
  };

  struct SceneArgs;
  struct FlowData;

  static Handle<FlowSceneLoader> _pInstance() { return _singleton->_pInstance(); }

  // No loading begins while a blocker is held. The caller keeps the handle, which is none while it holds no blocker;
  // requests on one handle are counted, and need as many releases.
  bool RequestSceneLoadBlocker(std::optional<int>& blockerHandle, const std::string& context);
  bool ReleaseSceneLoadBlocker(std::optional<int>& blockerHandle);
  bool _pIsLoadSceneBlocked() const { return !_loadSceneBlockers.empty(); }

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                      const JsonNode& linkData, const JsonNode& currentLocationData) override;
  int locationChangePriority() const override { return 1; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override { _singleton->Unset(this); }
  void Tick() override;

 private:
  struct Change;
  using ChangePtr = std::shared_ptr<const Change>;

  struct LoadSceneBlocker {
    std::string _name;
    int _numRequests = 1;
  };

  struct Redirect {
    bool operator==(const Redirect&) const = default;

    std::string loadingLocation;
    JsonNode linkData;
  };

  bool LoadScenes(const ChangePtr& change);
  void LoadScene(size_t sceneIndex, const ChangePtr& change);
  bool StartLoading(size_t sceneIndex, const ChangePtr& change);
  bool OnScenesLoaded(const ChangePtr& change);
  static void OnFinished(const Change& change);
  void OnScreenChanged();

  LoadSceneBlocker* FindBlocker(int handle);
  void ReportBlockers();

  static inline RunLocal<VeltoEngine::Singleton<FlowSceneLoader>> _singleton;

  std::string _defaultLoadingLocation;
  std::string _emptyScene;                 // loaded to clear the others
  bool _checkSceneInitialization = false;  // after loading, also waits for the start-up queue
  bool _isDebugSceneLoadBlocking = false;  // logs who holds a load back

  Handle<SceneLoader> _sceneLoader;
  Handle<ILoadingScreen> _loadingScreen;
  bool _wasClearSceneOnExit = false;
  std::optional<Redirect> _ownRedirect;  // for as long as the flow is where this sent it
  ChangePtr _deferredLoadScene;
  std::vector<ChangePtr> _deferredOnScenesLoaded;

  std::map<int, LoadSceneBlocker> _loadSceneBlockers;
  VeltoEngine::SimpleIntegerIdGenerator _loadSceneBlockerHandles;
  bool _isSceneLoadBlockersDirty = false;

  VELTO_REFLECT(FlowSceneLoader, Component, _defaultLoadingLocation, _emptyScene, _checkSceneInitialization,
                _isDebugSceneLoadBlocking)
};
