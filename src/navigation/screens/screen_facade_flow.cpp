/*
 * Swaps the shown screens when the flow's location changes. ChangeLocation works out the wanted
 * screens, asks the others to exit and gives the slowest of them one completion callback. When
 * that runs, or at once when no exit takes it, FinalizeLocationChange ends the job begun at the
 * start, and the job counter's callback, OnFlowChangeComplete, shows the wanted screens. Between
 * the two halves the choice waits in _currFlowData while scene loading is blocked.
 */
#include <algorithm>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "navigation/flow/flow_json.h"
#include "navigation/flow/flow_scene_loader.h"
#include "navigation/screens/screen_facade.h"
#include "navigation/screens/screen_flow_data.h"
#include "platform/text/text.h"

namespace {

using Screens = std::span<const Handle<ScreenBase>>;

bool Holds(Screens screens, Handle<ScreenBase> screen) { return std::ranges::count(screens, screen) > 0; }

// Empty slots are passed over, but at least one overlay must be there: an empty list, or one of
// empty slots alone, gives false.
bool HoldsOnlyOverlays(Screens screens) {
  return std::ranges::any_of(screens, [](const auto& screen) { return screen && screen->_pIsOverlay(); }) &&
         std::ranges::all_of(screens, [](const auto& screen) { return !screen || screen->_pIsOverlay(); });
}

// Of equals, the last.
Handle<ScreenBase> SlowestToExit(Screens screens) {
  // The first screen is taken whatever its time, and later ones unless strictly shorter: 0.3, 0.5,
  // 0.5 gives the third. Handles are dereferenced, so none may be empty.
  Handle<ScreenBase> slowest;
  float longest = 0;
  for (const Handle<ScreenBase>& screen : screens) {
    const float time = screen->getExitTime();
    if (slowest && time < longest) continue;
    slowest = screen;
    longest = time;
  }
  return slowest;
}

}  // namespace

void ScreenFacade::ChangeLocation(const std::string&, std::string&, const std::string&, const JsonNode&,
                                  const JsonNode& currentLocationData) {
  const FlowDataPtr wanted = GetFlowData(currentLocationData);
  // The job, the blocker and _currFlowData come before the exits, since finalize may run before
  // this method returns and leads to code that needs them.
  _flowChangeJobs.BeginJob();
  BlockSceneLoad(true);
  _currFlowData = wanted;

  const std::function<void()> finalize = Weakly(this, &ScreenFacade::FinalizeLocationChange);
  // A location that wants no screens makes none exit: what is active stays.
  if (wanted->_pScreensCount() == 0 || !ExitScreens(*wanted, finalize)) finalize();
}

float ScreenFacade::ExitCurrentScreenWithFlowChange(const std::string& flowChange, bool /*immediate*/) {
  if (const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance()) flow->FollowLink(flowChange);
  return 0;
}

std::optional<std::string> ScreenFacade::GetShowScreenFlowArg(const std::string& argName) const {
  const std::string* value = _currShowScreenFlowArgs.Find(argName);
  return value ? std::optional(*value) : std::nullopt;
}

void ScreenFacade::OverrideFlowData(Handle<IFlowDataOverrider> overrider, bool wantOverride) {
  wantOverride ? _flowDataOverrider.Set(overrider) : _flowDataOverrider.Unset(overrider);
}

// Never gives null, which ChangeLocation relies on: an overrider's null falls back to the
// location's own data.
ScreenFacade::FlowDataPtr ScreenFacade::GetFlowData(const JsonNode& locationData) const {
  const Handle<IFlowDataOverrider> overrider = _flowDataOverrider._pInstance();
  const FlowDataPtr replacement = overrider ? overrider->_pFlowData() : nullptr;
  return replacement ? replacement : ReadFlowScreenData(FindFlowScreenData(locationData));
}

JsonNode ScreenFacade::FindFlowScreenData(const JsonNode& locationData) {
  return FlowJson::Get(locationData, "screen");
}

ScreenFacade::FlowDataPtr ScreenFacade::ReadFlowScreenData(const JsonNode& screenData) const {
  const auto data = std::make_shared<FlowData>();
  data->Init(screenData, [this](const std::string& name) { return FindScreen(name); });
  return data;
}

// The first merge fills an empty list with all of A; then B's arguments win for a screen that both
// name. Either may be null.
ScreenFacade::FlowDataPtr ScreenFacade::MergeFlowData(const IFlowData* flowDataA, const IFlowData* flowDataB) {
  const auto merged = std::make_shared<FlowData>();
  merged->Merge(flowDataA);
  merged->Merge(flowDataB);
  return merged;
}

ScreenFacade::ScreenArgs ScreenFacade::ParseScreenArgs(std::string_view screenArgs) {
  ScreenArgs args;
  for (const std::string& piece : Text::Split(screenArgs, '&')) {
    const std::vector<std::string> sides = Text::Split(piece, '=');
    // A second "=" drops the piece too: "mode=short&size=1=2" gives only mode.
    if (sides.size() == 2 && !sides[0].empty() && !sides[1].empty()) args[sides[0]] = sides[1];
  }
  return args;
}

// True when the longest of the exits has taken on `onComplete`.
bool ScreenFacade::ExitScreens(const IFlowData& wanted, const std::function<void()>& onComplete) {
  // When the location names nothing but overlays, the screens beneath them stay. An overlay that
  // it does not name still exits, unless it was shown by hand.
  const bool isOverlaysOnly = HoldsOnlyOverlays(wanted._pScreens());
  const auto staysUnnamed = [&](Handle<ScreenBase> screen, bool isManualShow) {
    return screen && (isManualShow || (isOverlaysOnly && !screen->_pIsOverlay()));
  };
  // Those that this location names are shown anew when it completes.
  std::erase_if(_lateShows, [&](const LateShow& show) { return !staysUnnamed(show.screen, show.isManualShow); });

  // A copy, cleared of empty handles before SlowestToExit dereferences them.
  std::vector<Handle<ScreenBase>> leaving = _activeScreens;
  std::erase_if(leaving, [&](Handle<ScreenBase> screen) {
    return !screen || Holds(wanted._pScreens(), screen) || staysUnnamed(screen, screen->_pIsManualShow());
  });
  const Handle<ScreenBase> carrier = SlowestToExit(leaving);

  bool isOnCompleteHandled = false;
  ForEachActiveScreen([&](ScreenBase& screen) {
    // A screen that is already exiting is not asked again. If it is the carrier, the result stays
    // false and the caller finalizes.
    if (!Holds(leaving, screen) || screen.IsExiting()) return;
    const bool isCarrier = carrier == screen;
    if (screen.ExitScreen(isCarrier ? onComplete : nullptr, 0) > 0) _isAnyScreenTweening = true;
    isOnCompleteHandled |= isCarrier;
  });
  return isOnCompleteHandled;
}

void ScreenFacade::FinalizeLocationChange() {
  BlockSceneLoad(false);
  _flowChangeJobs.EndJob();
}

void ScreenFacade::OnFlowChangeComplete() {
  const FlowDataPtr wanted = _currFlowData;  // a screen may change location as it shows
  // These are not manual shows, so a later location can end them.
  for (size_t slot = 0; slot < wanted->_pScreensCount(); ++slot) {
    ShowWithArgs(wanted->_pScreens()[slot], false, ParseScreenArgs(wanted->_pScreenArgs()[slot]));
  }
  OnScreensChanged();
  _onFlowChangeComplete->Raise();
}

void ScreenFacade::BlockSceneLoad(bool wantBlocked) {
  const Handle<FlowSceneLoader> loader = FlowSceneLoader::_pInstance();
  if (!loader) return;
  wantBlocked ? loader->RequestSceneLoadBlocker(_flowSceneLoadBlockerHandle, "ScreenFacade")
              : loader->ReleaseSceneLoadBlocker(_flowSceneLoadBlockerHandle);
}
