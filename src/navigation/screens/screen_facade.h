#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/singleton.h"
#include "core/util/boolean_state_requests.h"
#include "core/util/job_counter.h"
#include "navigation/flow/location_handler.h"
#include "navigation/screens/screen_base.h"
#include "platform/base/ordered_map.h"
#include "platform/base/run_local.h"

class Camera;

// Knows every screen, and shows those that the flow's location names once the others have exited. Screens that are
// shown by hand stay through every change of location. It lasts for the run, in Facades<ScreenFacade>.
class ScreenFacade : public Component, public ILocationHandler {
 public:
  static constexpr float POLL_TIME = 1;  // seconds of real time

  using ScreenArgs = OrderedMap<std::string, std::string>;

  // The screens that a location wants, each with its "key=value&key=value" text. A slot may hold no screen.
  class IFlowData {
   public:
    virtual ~IFlowData() = default;

    virtual std::span<const Handle<ScreenBase>> _pScreens() const = 0;
    virtual std::span<const std::string> _pScreenArgs() const = 0;
    size_t _pScreensCount() const { return _pScreens().size(); }
  };
  using FlowDataPtr = std::shared_ptr<const IFlowData>;
  class FlowData;

  class IFlowDataOverrider {
   public:
    virtual ~IFlowDataOverrider() = default;

    // Null leaves the choice to the location.
    virtual FlowDataPtr _pFlowData() = 0;
  };

  // Raised when the screens of a location have been shown, before they have tweened in.
  static inline RunLocal<Event<>> _onFlowChangeComplete;

  // Replaces an earlier screen of the same class.
  void RegisterScreen(ScreenBase& screen) { _screens[screen._pScreenName()] = screen; }
  Handle<ScreenBase> FindScreen(const std::string& screenName) const;
  // Raises when there is none.
  ScreenBase& GetScreen(const std::string& name) const;
  template <class T>
  Handle<T> FindScreenOfType() const {
    for (const auto& [name, screen] : _screens) {
      if (const Handle<T> found = screen.template As<T>()) return found;
    }
    return nullptr;
  }

  // A screen is active from its show until its exit has completed. The oldest comes first.
  std::vector<Handle<ScreenBase>> GetCurrentlyActiveScreens() const { return _activeScreens; }
  // Those of their objects.
  std::vector<std::string> getNamesOfCurrentlyActiveScreens() const;
  void ForEachActiveScreen(const std::function<void(ScreenBase&)>& action);
  Handle<ScreenBase> FindActiveScreen(const std::function<bool(ScreenBase&)>& pred);
  template <class T>
  Handle<T> FindActiveScreenOfType() {
    return FindActiveScreen([](ScreenBase& screen) { return dynamic_cast<T*>(&screen) != nullptr; }).template As<T>();
  }
  // The showing overlay whose panel has the greatest depth.
  Handle<ScreenBase> TopOverlay() const;
  bool IsOverlayShowing() const { return static_cast<bool>(TopOverlay()); }
  // Set by the timed exits of a change of location, and then until no screen tweens either way.
  bool _pIsAnyScreenTweening() const { return _isAnyScreenTweening; }

  void ManualShowScreen(Handle<ScreenBase> screen) { showScreen(screen, true, true); }
  void ManualExitScreen(Handle<ScreenBase> screen);
  void OnScreenExitComplete(Handle<ScreenBase> screen) { RemoveActiveScreen(screen); }
  void OnScreensChanged();

  // Locks nest. Changes to the active list wait for the last one to be lifted.
  void SetActiveScreensLocked(bool wantLocked);
  bool _pIsActiveScreensLocked() const { return _activeScreensLockedCount > 0; }
  void _pIsActiveScreensLocked(bool wantLocked) { SetActiveScreensLocked(wantLocked); }

  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                      const JsonNode& linkData, const JsonNode& currentLocationData) override;
  int locationChangePriority() const override { return -1; }
  // Only follows the link, and gives 0: the screens change with the location.
  float ExitCurrentScreenWithFlowChange(const std::string& flowChange, bool immediate = false);
  // An argument of the screen that a location is showing at this very moment: ask from OnShowScreen.
  std::optional<std::string> GetShowScreenFlowArg(const std::string& argName) const;

  // There is room for one overrider.
  void OverrideFlowData(Handle<IFlowDataOverrider> overrider, bool wantOverride);
  FlowDataPtr GetFlowData(const JsonNode& locationData) const;
  static JsonNode FindFlowScreenData(const JsonNode& locationData);
  FlowDataPtr ReadFlowScreenData(const JsonNode& screenData) const;
  static FlowDataPtr MergeFlowData(const IFlowData* flowDataA, const IFlowData* flowDataB);
  // Pieces that are not "key=value" are left out. Of a repeated key the last value counts.
  static ScreenArgs ParseScreenArgs(std::string_view screenArgs);

  // The touch-blocker screen shows while any source asks for it.
  void RequestTouchesBlocked(bool wantRequest, BooleanStateRequests::Source source);
  void BlockTouches(BooleanStateRequests::Source source) { RequestTouchesBlocked(true, source); }
  void UnblockTouches(BooleanStateRequests::Source source) { RequestTouchesBlocked(false, source); }

  Handle<Camera> _uiCamera;  // for screens that place effects over the world

 protected:
  void OnCreated() override;
  void Tick() override;

 private:
  // A show that waits for the screen's exit to complete.
  struct LateShow {
    Handle<ScreenBase> screen;
    bool isManualShow;
    ScreenArgs args;
  };

  void showScreen(Handle<ScreenBase> screen, bool isManualShow, bool isNotifyScreensChanged);
  void ShowWithArgs(Handle<ScreenBase> screen, bool isManualShow, ScreenArgs args);
  void ShowAfterExit(ScreenBase& screen, bool isManualShow);
  std::optional<LateShow> TakeLateShow(Handle<ScreenBase> screen);
  void AddActiveScreen(Handle<ScreenBase> screen);
  void RemoveActiveScreen(Handle<ScreenBase> screen);
  void WhenUnlocked(std::function<void()> action);

  bool ExitScreens(const IFlowData& wanted, const std::function<void()>& onComplete);
  void FinalizeLocationChange();
  void OnFlowChangeComplete();
  void BlockSceneLoad(bool wantBlocked);

  void SetTouchesBlocked(bool newState);
  void RefreshTouchBlockerScreenShown();

  std::string _touchBlockerScreenName;
  bool _doReshowScreens = false;  // shows a wanted screen again although it never left

  OrderedMap<std::string, Handle<ScreenBase>> _screens;
  std::vector<Handle<ScreenBase>> _activeScreens;
  int _activeScreensLockedCount = 0;
  std::vector<std::function<void()>> _onActiveScreensUnlocked;
  std::vector<LateShow> _lateShows;
  float _pollTimer = 0;
  bool _isAnyScreenTweening = false;

  FlowDataPtr _currFlowData;
  ScreenArgs _currShowScreenFlowArgs;
  VeltoEngine::Singleton<IFlowDataOverrider> _flowDataOverrider;
  VeltoEngine::JobCounter _flowChangeJobs{[this] { OnFlowChangeComplete(); }};
  std::optional<int> _flowSceneLoadBlockerHandle;

  Handle<ScreenBase> _touchBlockerScreen;
  bool _isTouchesBlocked = false;
  BooleanStateRequests _blockTouchesRequests{[this](bool state) { SetTouchesBlocked(state); },
                                             [this] { return _isTouchesBlocked; }, false};

  VELTO_REFLECT(ScreenFacade, Component, _uiCamera, _touchBlockerScreenName, _doReshowScreens)
};
