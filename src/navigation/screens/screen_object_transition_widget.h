#pragma once

#include <string_view>
#include <vector>

#include "navigation/screens/screen_object_transition_widget_properties.h"
#include "platform/scene/component.h"

class Widget;

// Tweens its object in when its screen shows and out when it exits, on real time: the object's local position and
// scale, and the tint of the Widget on it or below it. Without such a widget, or without property sets, nothing moves.
class ScreenObjectTransitionWidget : public Component {
 public:
  using Properties = ScreenObjectTransitionWidgetProperties;

  enum class TweenType { IDLE, TWEEN_IN, TWEEN_OUT };
  VELTO_NESTED_ENUM(TweenType, IDLE, TWEEN_IN, TWEEN_OUT)

  // A screen passes true, which a set that does not tween automatically ignores.
  void TweenIn(bool isFromScreenTransition);
  void TweenOut(bool isFromScreenTransition);
  TweenType _pTweenType() const { return _tweenType; }
  bool _pConsideredTweenedIn() const { return _consideredTweenedIn; }
  // Also stops a running tween where it is.
  void SetStateConsideredTweenedIn(bool consideredTweenedIn);

  // The first set until another is chosen. Null, with a warning, when there is none.
  Properties* _pCurrentPropertySet();
  void EnsureCurrentPropertySet() { _pCurrentPropertySet(); }
  void TryChangeSet(std::string_view setName);

  void SetAllAdditionalDelayPosIn(float delay) { SetAll(&Properties::_pAdditionalDelayPosIn, delay); }
  void SetAllAdditionalDelayPosOut(float delay) { SetAll(&Properties::_pAdditionalDelayPosOut, delay); }
  void SetAllAdditionalDelayColorIn(float delay) { SetAll(&Properties::_pAdditionalDelayColorIn, delay); }
  void SetAllAdditionalDelayColorOut(float delay) { SetAll(&Properties::_pAdditionalDelayColorOut, delay); }
  void SetAllAdditionalDelayScaleIn(float delay) { SetAll(&Properties::_pAdditionalDelayScaleIn, delay); }
  void SetAllAdditionalDelayScaleOut(float delay) { SetAll(&Properties::_pAdditionalDelayScaleOut, delay); }

  void SetToTweenInStartColor();
  void SetToTweenInStartPos();
  void SetToTweenInStartScale();

  Handle<Widget> _pWidgetRef();

  std::vector<Properties> propertySets;

 protected:
  void OnCreated() override { EnsureCurrentPropertySet(); }
  void Tick() override;

 private:
  void SetAll(void (Properties::*setDelay)(float), float delay);
  void Begin(TweenType type, const Properties::Tween& tween);

  Handle<Widget> _widgetRef;
  size_t _currentPropertySetIndex = 0;
  TweenType _tweenType = TweenType::IDLE;
  bool _consideredTweenedIn = false;
  float _tweenColStartTime = 0;
  float _tweenPosStartTime = 0;
  float _tweenScaleStartTime = 0;

  VELTO_REFLECT(ScreenObjectTransitionWidget, Component, propertySets)
};
