/*
 * Keeps the list of active screens and shows, exits and polls them. Walks that call into screens
 * lock the list, and changes asked for meanwhile queue up until the outermost walk ends. A show
 * that meets a screen still on its way out is stored as a late show and carried out when that exit
 * completes. A touch blocker screen is shown and exited in the same way, as requests come and go.
 */
#include "navigation/screens/screen_facade.h"

#include <algorithm>
#include <utility>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "platform/text/format.h"
#include "platform/time/time.h"

Handle<ScreenBase> ScreenFacade::FindScreen(const std::string& screenName) const {
  const Handle<ScreenBase>* screen = _screens.Find(screenName);
  return screen ? *screen : nullptr;
}

ScreenBase& ScreenFacade::GetScreen(const std::string& name) const {
  if (const Handle<ScreenBase> screen = FindScreen(name)) return *screen;
  throw Error("[ScreenFacade] No screen named: " + name);
}

std::vector<std::string> ScreenFacade::getNamesOfCurrentlyActiveScreens() const {
  std::vector<std::string> names;
  for (const Handle<ScreenBase>& screen : _activeScreens) {
    if (screen) names.push_back(screen->Name());
  }
  return names;
}

void ScreenFacade::ForEachActiveScreen(const std::function<void(ScreenBase&)>& action) {
  if (!action) return;
  // The predicate answers false throughout, so the search visits the whole list, under its lock.
  FindActiveScreen([&](ScreenBase& screen) {
    action(screen);
    return false;
  });
}

Handle<ScreenBase> ScreenFacade::FindActiveScreen(const std::function<bool(ScreenBase&)>& pred) {
  if (!pred) return nullptr;
  SetActiveScreensLocked(true);
  const ScopeExit unlock([this] { SetActiveScreensLocked(false); });
  for (const Handle<ScreenBase>& screen : _activeScreens) {
    // The handle is copied into the result before the lock is released. That matters because the
    // release may run queued actions that remove this very entry from the list.
    if (screen && pred(*screen)) return screen;
  }
  return nullptr;
}

Handle<ScreenBase> ScreenFacade::TopOverlay() const {
  Handle<ScreenBase> top;
  for (const Handle<ScreenBase>& screen : _activeScreens) {
    if (!screen || !screen->_pIsShowing() || !screen->_pIsOverlay()) continue;
    // Among equal depths the earliest in the list wins: 5, 9, 9 gives the first 9. An overlay
    // without a panel counts as -1.
    if (!top || screen->_pDepth() > top->_pDepth()) top = screen;
  }
  return top;
}

void ScreenFacade::ManualExitScreen(Handle<ScreenBase> screen) {
  if (!screen) return;
  if (!screen->_pIsManualShow()) Log::Warning("Manual exit but wasn't manual show", screen.Get());
  // Drops a show that is waiting for the screen's exit; otherwise the screen would come back right
  // after this one.
  TakeLateShow(screen);
  screen->ExitScreen(Weakly(this, &ScreenFacade::OnScreensChanged), 0);
}

void ScreenFacade::OnScreensChanged() {
  WhenUnlocked([this] { ForEachActiveScreen(&ScreenBase::OnScreensChanged); });
}

void ScreenFacade::SetActiveScreensLocked(bool wantLocked) {
  // Walks may nest. With a count of 2 the inner release leaves 1 and runs nothing; the outer one
  // reaches 0 and runs the queue.
  _activeScreensLockedCount += wantLocked ? 1 : -1;
  if (_activeScreensLockedCount < 0) {
    Log::Error(Format("[ScreenFacade] Active screens locking error, count = {}", _activeScreensLockedCount), &Owner());
    _activeScreensLockedCount = 0;
  }
  if (_activeScreensLockedCount > 0) return;
  // The queue is taken out first because an action may lock and unlock the list itself, as
  // OnScreensChanged does. That inner release then finds just what was queued since.
  for (const auto& action : std::exchange(_onActiveScreensUnlocked, {})) Guarded(this, action);
}

void ScreenFacade::RequestTouchesBlocked(bool wantRequest, BooleanStateRequests::Source source) {
  // Comes before the request, which may need the screen at once. While the name is not found, each
  // request looks again.
  if (!_touchBlockerScreen) _touchBlockerScreen = FindScreen(_touchBlockerScreenName);
  _blockTouchesRequests.RequestState(wantRequest, source, 0, true);
}

void ScreenFacade::OnCreated() {
  Facades<ScreenFacade>::Register(this);
  FlowFacade::AddLocationHandler(this);
  Owner().KeepAcrossScenes();
}

void ScreenFacade::Tick() {
  // This line can only clear the flag, and the list is searched only while it is set.
  if (_isAnyScreenTweening) _isAnyScreenTweening = static_cast<bool>(FindActiveScreen(&ScreenBase::_pIsTweening));

  if (_pollTimer > 0) {
    _pollTimer -= Time::RealDelta();
    return;
  }
  _pollTimer = POLL_TIME;
  ForEachActiveScreen(&ScreenBase::PollUpdate);
}

void ScreenFacade::showScreen(Handle<ScreenBase> screen, bool isManualShow, bool isNotifyScreensChanged) {
  if (!screen) return;
  // The new show replaces one that is still waiting, with its arguments.
  TakeLateShow(screen);
  AddActiveScreen(screen);
  // Read before the object is activated, as it tells a fresh show from a repeated one. A screen
  // that is active and not exiting is shown again only if _doReshowScreens is set.
  const bool wasActive = screen->Owner().IsActiveSelf();
  screen->Owner().SetActive(true);

  if (wasActive && screen->IsExiting()) {
    ShowAfterExit(*screen, isManualShow);
  } else if (!wasActive || _doReshowScreens) {
    screen->ShowScreen(isManualShow);
  }
  if (isNotifyScreensChanged) OnScreensChanged();
}

void ScreenFacade::ShowWithArgs(Handle<ScreenBase> screen, bool isManualShow, ScreenArgs args) {
  // The arguments are in place just while the show runs, and the second swap puts the former ones
  // back, so shows can nest. Guarded keeps a failing show from skipping that swap.
  std::swap(_currShowScreenFlowArgs, args);
  Guarded(screen.Get(), [&] { showScreen(screen, isManualShow, false); });
  std::swap(_currShowScreenFlowArgs, args);
}

void ScreenFacade::ShowAfterExit(ScreenBase& screen, bool isManualShow) {
  // The arguments are copied, as the current ones will have been swapped out by the time the exit
  // ends.
  _lateShows.push_back({screen, isManualShow, _currShowScreenFlowArgs});
  screen.OnNextExitComplete().Add(this, [this, &screen] {
    const std::optional<LateShow> show = TakeLateShow(screen);
    // The show may have been dropped by a manual exit or already taken. Two shows during one exit
    // leave one entry, the later, so the screen is shown once.
    if (!show) return;
    ShowWithArgs(show->screen, show->isManualShow, show->args);
    OnScreensChanged();
  });
}

std::optional<ScreenFacade::LateShow> ScreenFacade::TakeLateShow(Handle<ScreenBase> screen) {
  const auto found = std::ranges::find(_lateShows, screen, &LateShow::screen);
  if (found == _lateShows.end()) return std::nullopt;
  LateShow show = std::move(*found);
  _lateShows.erase(found);
  return show;
}

void ScreenFacade::AddActiveScreen(Handle<ScreenBase> screen) {
  WhenUnlocked([this, screen] {
    // Tested when the action runs, not when it is queued, so two adds during one walk still enter
    // the screen once.
    if (std::ranges::count(_activeScreens, screen) == 0) _activeScreens.push_back(screen);
  });
}

void ScreenFacade::RemoveActiveScreen(Handle<ScreenBase> screen) {
  WhenUnlocked([this, screen] { std::erase(_activeScreens, screen); });
}

void ScreenFacade::WhenUnlocked(std::function<void()> action) {
  _pIsActiveScreensLocked() ? _onActiveScreensUnlocked.push_back(std::move(action)) : action();
}

void ScreenFacade::SetTouchesBlocked(bool newState) {
  _isTouchesBlocked = newState;
  RefreshTouchBlockerScreenShown();
}

void ScreenFacade::RefreshTouchBlockerScreenShown() {
  // _pIsShowing() stays true until an exit ends. If touches are blocked again during the exit,
  // this returns at once, and the callback added below shows the screen again when it has gone.
  if (!_touchBlockerScreen || _touchBlockerScreen->_pIsShowing() == _isTouchesBlocked) return;
  if (_isTouchesBlocked) return ManualShowScreen(_touchBlockerScreen);
  // Touches may be blocked again before it has gone.
  _touchBlockerScreen->OnNextExitComplete().Add(this, &ScreenFacade::RefreshTouchBlockerScreenShown);
  // Comes after the callback is added, because an exit without transitions completes inside this
  // call.
  ManualExitScreen(_touchBlockerScreen);
}
