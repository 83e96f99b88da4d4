/*
 * Takes a screen through its show and its exit. Either one starts the transition widgets and sets
 * a deadline on real time; Tick waits for it and then runs the matching completion, while
 * _tweenType records which of the two is under way. Without widgets or a delay the completion runs
 * inside the call itself. The end of an exit informs the facade, deactivates the object and raises
 * the waiting callbacks. Focus follows from the topmost overlay and is turned into input requests
 * and a panel alpha.
 */
#include "navigation/screens/screen_base.h"

#include <algorithm>
#include <utility>

#include "core/services/facades.h"
#include "navigation/screens/screen_button.h"
#include "navigation/screens/screen_facade.h"
#include "navigation/screens/screen_object_transition_widget.h"
#include "navigation/screens/velto_quib_localize.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "platform/time/time.h"
#include "platform/ui/panel.h"

namespace {

Handle<ScreenBase> TopOverlay() {
  const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  return facade ? facade->TopOverlay() : nullptr;
}

}  // namespace

bool ScreenBase::_pIsOverlayShowing() { return static_cast<bool>(TopOverlay()); }

// With three colours, a progress of 0.5 gives 1.5 bands: halfway from colours[1] to colours[2]. A
// progress of 0.9 gives 2.7, which is 0.7 of the way from colours[2] back to colours[0]. Negative
// progress counts as 0.
Color ScreenBase::getColourFromArray(std::span<const Color> colours, float decimalProgress) {
  if (colours.size() < 2) {
    Log::Message("ScreenBase: Must have at least 2 colours in order to use 'getColourFromArray'!");
    return Colors::WHITE;
  }
  // The order of the arguments matters: std::max returns its first one when the comparison is
  // false, so NaN passes through to the test below. Swapped, it would become 0.
  const float bands = std::max(decimalProgress, 0.0f) * static_cast<float>(colours.size());
  if (!(bands < static_cast<float>(colours.size()))) return Colors::WHITE;  // NaN too
  const auto band = static_cast<size_t>(bands);
  return Math::Lerp(colours[band], colours[(band + 1) % colours.size()], bands - static_cast<float>(band));
}

// A space goes before each later character that is not lower case, so a run of capitals is split
// up: "myUI" gives "My U I".
std::string ScreenBase::formatCamelCaseForDebug(std::string_view camelCase) {
  std::string words;
  if (!camelCase.empty()) Text::AppendUtf8(words, Text::ToUpper(Text::TakeCodePoint(camelCase)));
  while (!camelCase.empty()) {
    const char32_t character = Text::TakeCodePoint(camelCase);
    if (!Text::IsLower(character)) words += ' ';
    Text::AppendUtf8(words, character);
  }
  return words;
}

std::string ScreenBase::_pScreenName() const { return FullTypeName(typeid(*this)); }

float ScreenBase::_pAlpha() const { return _panel ? _panel->Alpha() : 1; }

void ScreenBase::_pAlpha(float alpha) {
  if (_panel) _panel->SetAlpha(alpha);
}

int ScreenBase::_pDepth() const { return _panel ? _panel->Depth() : -1; }

void ScreenBase::_pDepth(int depth) {
  if (_panel) _panel->SetDepth(depth);
}

void ScreenBase::Navigate(const std::string& linkToFollow, bool immediate) {
  if (linkToFollow.empty() || (!isOverlay && _pIsOverlayShowing()) || _pIsTweening()) {
    return Log::Warning(Format("Did not navigate, isNotOverlay? {} isOverlayShowing?{} screenTweenType = {}",
                               !isOverlay, _pIsOverlayShowing(), _tweenType),
                        this);
  }
  const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance();
  // The test above covers this screen's own tween. This one also refuses while another screen is
  // coming or going.
  if (facade->_pIsAnyScreenTweening()) return Log::Warning("Screen already tweening", this);
  facade->ExitCurrentScreenWithFlowChange(linkToFollow, immediate);
}

void ScreenBase::RegisterScreen() {
  Facades<ScreenFacade>::Instance()->RegisterScreen(*this);
  OnRegisterScreen();
}

void ScreenBase::Initialise() {
  _transitionWidgets = Owner().GetComponentsInChildren<ScreenObjectTransitionWidget>(Include::INACTIVE_TOO);
  // Set ahead of the labels and the hook, so that a show started from either does not initialise
  // the screen again.
  _initialised = true;
  for (const auto& label : Owner().GetComponentsInChildren<VeltoQuibLocalize>(Include::INACTIVE_TOO)) {
    label->AssignTextFromKey();
  }
  OnInitialise();
}

void ScreenBase::ShowScreen(bool isManualShow) {
  if (!_initialised) Initialise();
  const bool wasShowing = std::exchange(_isVisible, true);
  // Clears what an earlier tween may have left, so that IsExiting() after the hook can only mean
  // an exit that the hook itself began. A screen that is already showing keeps its tween.
  if (!wasShowing) _tweenType = ScreenTweenType::Idle;
  _isManualShow = isManualShow;
  OnShowScreen();

  // The hook may have followed a link. Tweening in would then replace the exit that the flow is waiting for.
  if (!wasShowing && (!_isVisible || IsExiting())) return;
  if (wasShowing || _transitionWidgets.empty()) return OnScreenShowComplete();
  StartTweens(ScreenTweenType::TweenIn);
}

// Widgets of 0.3 and 0.5 seconds with an additional delay of 0.2 give a deadline 0.7 seconds from
// now, and 0.7 as the answer. A delay without widgets is waited out in the same way.
float ScreenBase::ExitScreen(std::function<void()> onComplete, float additionalDelay) {
  if (_isDisableInputWhileExiting) RequestDisableInput(true, _exitingContext);
  Guarded(this, [this] { OnExitScreen(); });  // the flow waits for this exit, whatever goes wrong in the hook
  // Added before the branch below, which may complete the exit, and so raise this event, before
  // the call returns.
  if (onComplete) _onNextExitComplete.Add(std::move(onComplete));

  if (additionalDelay == 0 && _transitionWidgets.empty()) {
    // Ends a tween in that may still be running; otherwise Tick would later report a completed
    // show for a screen that has gone.
    _tweenType = ScreenTweenType::Idle;
    OnScreenExitComplete();
    return 0;
  }
  const float time = StartTweens(ScreenTweenType::TweenOut);
  _tweenEndTime += additionalDelay;
  return time + additionalDelay;
}

// Works out the time without starting anything, and leaves out any additional delay. Widgets that
// have gone or have no property set count as 0.
float ScreenBase::getExitTime() const {
  float time = 0;
  for (const Handle<ScreenObjectTransitionWidget>& widget : _transitionWidgets) {
    const auto* set = widget ? widget->_pCurrentPropertySet() : nullptr;
    if (set && set->autoTweenOutOnScreenTransition) time = std::max(time, set->Out().Length());
  }
  return time;
}

void ScreenBase::SetFocused(bool newState) {
  // An empty optional differs from both true and false, so the first check calls the hook even
  // when the answer is false.
  if (std::exchange(_isFocused, newState) != newState) OnSetFocused();
}

void ScreenBase::RequestDisableInput(bool wantDisabled, BooleanStateRequests::Source context) {
  CheckInitInputElements().RequestDisableElements(wantDisabled, context);
}

void ScreenBase::ForEachButton(const std::function<void(ScreenButton&)>& action) {
  CheckInitInputElements().ForEachElement<ScreenButton>(action);
}

Handle<ScreenButton> ScreenBase::FindButton(const std::function<bool(ScreenButton&)>& pred) {
  return CheckInitInputElements().FindElement<ScreenButton>(pred);
}

void ScreenBase::TryChangeWidgetSets(SceneObject& rootWidgetObject, std::string_view setName) {
  const auto [entry, isNew] = _objectWidgetLookup.try_emplace(rootWidgetObject.Id());
  if (isNew) entry->second = rootWidgetObject.GetComponentsInChildren<ScreenObjectTransitionWidget>();
  for (const Handle<ScreenObjectTransitionWidget>& widget : entry->second) {
    if (widget) widget->TryChangeSet(setName);
  }
}

void ScreenBase::OnCreated() {
  _panel = GetComponent<Panel>();
  // Two contexts keep the two reasons for disabling input apart: the end of an exit withdraws its
  // own request and leaves the one for lost focus standing.
  _focusedContext = BooleanStateRequests::Context(Name() + ":IsFocused");
  _exitingContext = BooleanStateRequests::Context(Name() + ":IsExiting");
}

void ScreenBase::Tick() {
  if (!_pIsTweening() || Time::RealNow() < _tweenEndTime) return;
  // Back to Idle before the completion runs, so that a tween started from within it is not
  // overwritten afterwards.
  const ScreenTweenType ended = std::exchange(_tweenType, ScreenTweenType::Idle);
  ended == ScreenTweenType::TweenIn ? OnScreenShowComplete() : OnScreenExitComplete();
}

void ScreenBase::OnScreenExitComplete() {
  // Cleared first, since TopOverlay() counts screens that are showing: an overlay that has just
  // left must not keep the focus from those beneath it.
  _isVisible = false;
  _isManualShow = false;
  if (const Handle<ScreenFacade> facade = Facades<ScreenFacade>::Instance()) facade->OnScreenExitComplete(this);
  // Must come before the event below. The facade's late show runs from that event and decides by
  // the active flag whether to call ShowScreen.
  Owner().SetActive(false);
  if (_isDisableInputWhileExiting) RequestDisableInput(false, _exitingContext);
  // The member is emptied before the callbacks run, so one that they add waits for the next exit
  // instead of being raised or lost in this one.
  std::exchange(_onNextExitComplete, {}).Raise();
}

bool ScreenBase::OnCheckFocusedDefault() const {
  const Handle<ScreenBase> overlay = TopOverlay();
  // With several overlays only the topmost has the focus; the others lose it just as ordinary
  // screens do.
  return _isVisible && (!overlay || overlay.Get() == this);
}

void ScreenBase::OnSetFocusedDefault() {
  if (!_isFocused) return;
  const bool isFocused = *_isFocused;
  // Gaining the focus makes the first argument false, which withdraws the request made when it was
  // lost.
  RequestDisableInput(_isDisableInputWhileUnfocused && !isFocused, _focusedContext);
  if (_isFocusFade) _pAlpha(isFocused ? 1 : UNFOCUSED_PANEL_ALPHA);
}

ScreenInputElements& ScreenBase::CheckInitInputElements() {
  return _inputElements ? *_inputElements : _inputElements.emplace(this);
}

// Gives the time that the slowest widget takes.
float ScreenBase::StartTweens(ScreenTweenType direction) {
  const bool isIn = direction == ScreenTweenType::TweenIn;
  float time = 0;
  for (const Handle<ScreenObjectTransitionWidget>& widget : _transitionWidgets) {
    if (!widget) continue;
    const auto* set = widget->_pCurrentPropertySet();
    if (!set) {
      Log::Warning("Widget has no property sets: " + widget->Name(), &widget->Owner());
    } else if (const auto tween = isIn ? set->In() : set->Out(); tween.isAutomatic) {
      isIn ? widget->TweenIn(true) : widget->TweenOut(true);
      time = std::max(time, tween.Length());
    }
  }
  _tweenType = direction;
  // If no widget tweens automatically, time is 0 and the deadline is now, so the completion still
  // comes, from a later Tick rather than from this call.
  _tweenEndTime = Time::RealNow() + time;
  return time;
}
