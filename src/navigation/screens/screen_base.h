#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/boolean_state_requests.h"
#include "navigation/screens/screen_input_elements.h"
#include "platform/base/event.h"
#include "platform/geometry/color.h"
#include "platform/scene/component.h"

class Panel;
class ScreenButton;
class ScreenObjectTransitionWidget;

// The base of every screen, on the root of its widgets and usually beside a Panel. The ScreenFacade shows and exits it;
// each takes as long as its slowest transition widget, on real time, so screens come and go while the game is paused.
// Between an exit and the next show its object is inactive.
class ScreenBase : public Component, public ScreenInputElements::IScreen {
 public:
  static constexpr float UNFOCUSED_PANEL_ALPHA = 0.5f;

  enum class ScreenTweenType { Idle, TweenIn, TweenOut };
  VELTO_NESTED_ENUM(ScreenTweenType, Idle, TweenIn, TweenOut)

  static bool _pIsOverlayShowing();
  // Blends round the colours and back to the first as the progress goes from 0 to 1. White from 1 on.
  static Color getColourFromArray(std::span<const Color> colours, float decimalProgress);
  // "screenTweenType" gives "Screen Tween Type".
  static std::string formatCamelCaseForDebug(std::string_view camelCase);

  // The name of its class, by which flow documents know it.
  std::string _pScreenName() const;
  SceneObject& _pSceneObject() const override { return Owner(); }
  bool _pIsOverlay() const { return isOverlay; }
  // From the start of a show to the end of an exit.
  bool _pIsShowing() const { return _isVisible; }
  bool _pIsManualShow() const { return _isManualShow; }
  ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
  bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
  bool IsExiting() const { return _tweenType == ScreenTweenType::TweenOut; }
  // Those of its panel: 1 and -1 without one.
  float _pAlpha() const;
  void _pAlpha(float alpha);
  int _pDepth() const;
  void _pDepth(int depth);

  // Follows a link of the flow, unless screens are tweening or an overlay covers this one.
  void Navigate(const std::string& linkToFollow, bool immediate = false);

  void RegisterScreen();
  void Initialise();
  virtual void ShowScreen(bool isManualShow);
  // Gives the seconds that it will take. A second exit replaces the deadline of the first, and both complete together.
  virtual float ExitScreen(std::function<void()> onComplete, float additionalDelay);
  virtual float getExitTime() const;
  Event<>& _pOnShowComplete() { return _onShowComplete; }
  // Raised once the object is inactive, and then emptied.
  Event<>& OnNextExitComplete() { return _onNextExitComplete; }

  // About once a second while the screen is active.
  virtual void PollUpdate() {}
  virtual void OnScreensChanged() { CheckFocused(); }
  void CheckFocused() { SetFocused(OnCheckFocused()); }
  void SetFocused(bool newState);

  // Adds or withdraws a request that none of its elements take input.
  void RequestDisableInput(bool wantDisabled, BooleanStateRequests::Source context);
  void ForEachButton(const std::function<void(ScreenButton&)>& action);
  Handle<ScreenButton> FindButton(const std::function<bool(ScreenButton&)>& pred);

  // Concerns the transition widgets that were active under that object at the first call for it.
  void TryChangeWidgetSets(SceneObject& rootWidgetObject, std::string_view setName);

  // An overlay leaves the screens beneath it in place, and takes the focus from them.
  bool isOverlay = false;

 protected:
  void OnCreated() override;
  void Tick() override;

  virtual void OnRegisterScreen() {}
  // Before the first show.
  virtual void OnInitialise() {}
  virtual void OnShowScreen() {}
  virtual void OnExitScreen() {}
  // An override of either calls this class's.
  virtual void OnScreenShowComplete() { _onShowComplete.Raise(); }
  virtual void OnScreenExitComplete();

  virtual bool OnCheckFocused() { return OnCheckFocusedDefault(); }
  virtual void OnSetFocused() { OnSetFocusedDefault(); }
  bool OnCheckFocusedDefault() const;
  void OnSetFocusedDefault();

  ScreenInputElements& CheckInitInputElements();

  bool _isFocusFade = false;
  bool _isDisableInputWhileExiting = false;
  bool _isDisableInputWhileUnfocused = false;

  bool _isVisible = false;
  std::optional<bool> _isFocused;  // none until the first check

 private:
  using TransitionWidgets = std::vector<Handle<ScreenObjectTransitionWidget>>;

  float StartTweens(ScreenTweenType direction);

  Handle<Panel> _panel;
  TransitionWidgets _transitionWidgets;
  std::unordered_map<ObjectId, TransitionWidgets> _objectWidgetLookup;
  std::optional<ScreenInputElements> _inputElements;
  BooleanStateRequests::Context _focusedContext;
  BooleanStateRequests::Context _exitingContext;

  bool _initialised = false;
  bool _isManualShow = false;
  ScreenTweenType _tweenType = ScreenTweenType::Idle;
  float _tweenEndTime = 0;  // real time
  Event<> _onShowComplete;
  Event<> _onNextExitComplete;

  VELTO_REFLECT(ScreenBase, Component, isOverlay, _isFocusFade, _isDisableInputWhileExiting,
                _isDisableInputWhileUnfocused)
};
