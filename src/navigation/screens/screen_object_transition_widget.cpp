/*
 * Tweens a widget's tint and its object's position and scale, in or out, by the current property
 * set. TweenIn and TweenOut pass the set's channels to Begin, which fixes a start time for each;
 * Tick then moves them all until the last is done and goes idle.
 */
#include "navigation/screens/screen_object_transition_widget.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/text/format.h"
#include "platform/time/time.h"
#include "platform/ui/widget.h"

namespace {

// Hands the channel's present value to `set`, and says whether it is done.
template <class T>
bool Advance(const ScreenObjectTransitionWidgetProperties::Channel<T>& channel, float startTime, auto set) {
  // A channel that is not adjusted counts as done and leaves its value alone.
  if (!channel.isAdjusted) return true;
  const float elapsed = Time::RealNow() - startTime;
  // The start time includes the delay, so elapsed is negative while waiting. Begun at 10 with
  // delay 0.5 and duration 1, a channel holds its start until 10.5, eases, and takes its end after
  // 11.5. Without a duration it jumps to the end once the delay is over.
  const bool isDone = channel.duration > 0 ? elapsed > channel.duration : elapsed >= 0;
  if (isDone) {
    set(channel.end);
  } else if (elapsed <= 0) {
    set(channel.start);
  } else {
    set(Easing::Ease(channel.easing, elapsed, channel.duration, channel.start, channel.end));
  }
  return isDone;
}

}  // namespace

void ScreenObjectTransitionWidget::TweenIn(bool isFromScreenTransition) {
  const Properties* set = _pCurrentPropertySet();
  if (!set || (isFromScreenTransition && !set->autoTweenInOnScreenTransition)) return;
  // Undoes the zero alpha that an earlier tween out may have left.
  if (set->setFullAlphaBeforeTweenIn && _pWidgetRef()) _widgetRef->SetAlpha(1);
  Begin(TweenType::TWEEN_IN, set->In());
}

void ScreenObjectTransitionWidget::TweenOut(bool isFromScreenTransition) {
  const Properties* set = _pCurrentPropertySet();
  if (!set || (isFromScreenTransition && !set->autoTweenOutOnScreenTransition)) return;
  Log::Message(Format("Tweening out [{}]", Name()), this);
  Begin(TweenType::TWEEN_OUT, set->Out());
}

void ScreenObjectTransitionWidget::SetStateConsideredTweenedIn(bool consideredTweenedIn) {
  _consideredTweenedIn = consideredTweenedIn;
  // Drops a running tween where it stands: no end value is set, nor the zero alpha of a tween out.
  _tweenType = TweenType::IDLE;
}

auto ScreenObjectTransitionWidget::_pCurrentPropertySet() -> Properties* {
  if (_currentPropertySetIndex < propertySets.size()) return &propertySets[_currentPropertySetIndex];
  Log::Warning("Could not ensure a widget property set on: " + Name(), &Owner());
  return nullptr;
}

// An unknown name keeps the current set. Tick reads the set afresh, so a change during a tween
// takes effect with the old start times.
void ScreenObjectTransitionWidget::TryChangeSet(std::string_view setName) {
  const auto found = std::ranges::find(propertySets, setName, &Properties::setName);
  if (found != propertySets.end()) _currentPropertySetIndex = found - propertySets.begin();
}

void ScreenObjectTransitionWidget::SetToTweenInStartColor() {
  const Properties* set = _pCurrentPropertySet();
  if (set && _pWidgetRef()) _widgetRef->SetTint(set->onColorStart);
}

void ScreenObjectTransitionWidget::SetToTweenInStartPos() {
  const Properties* set = _pCurrentPropertySet();
  if (!set) return;
  Owner().SetLocalPosition(set->In().position.start);
  Log::Message(Format("{} set to tween in pos: {}", Name(), Owner().LocalPosition()), this);
}

void ScreenObjectTransitionWidget::SetToTweenInStartScale() {
  if (const Properties* set = _pCurrentPropertySet()) Owner().SetLocalScale(set->onScreenLocalScaleStart);
}

Handle<Widget> ScreenObjectTransitionWidget::_pWidgetRef() {
  if (!_widgetRef) _widgetRef = Owner().GetComponentInChildren<Widget>();
  return _widgetRef;
}

void ScreenObjectTransitionWidget::Tick() {
  // Without a widget the tween waits, position and scale included, and stays pending.
  if (_tweenType == TweenType::IDLE || !_pWidgetRef()) return;
  const Properties* set = _pCurrentPropertySet();
  if (!set) return;

  const bool isOut = _tweenType == TweenType::TWEEN_OUT;
  const Properties::Tween tween = isOut ? set->Out() : set->In();
  bool isDone = Advance(tween.color, _tweenColStartTime, [&](Color color) { _widgetRef->SetTint(color); });
  // Here &= evaluates both sides, so every channel moves on each tick; && would hold back the
  // later ones until the earlier were done.
  isDone &= Advance(tween.position, _tweenPosStartTime, [&](Vector3 place) { Owner().SetLocalPosition(place); });
  isDone &= Advance(tween.scale, _tweenScaleStartTime, [&](Vector3 scale) { Owner().SetLocalScale(scale); });
  if (!isDone) return;

  if (isOut && set->setZeroAlphaAfterTweenOut) _widgetRef->SetAlpha(0);
  _tweenType = TweenType::IDLE;
}

// Reaches every set, not just the current one.
void ScreenObjectTransitionWidget::SetAll(void (Properties::*setDelay)(float), float delay) {
  for (Properties& set : propertySets) (set.*setDelay)(delay);
}

void ScreenObjectTransitionWidget::Begin(TweenType type, const Properties::Tween& tween) {
  _tweenType = type;
  // Holds from the start of the tween in, not from its end.
  _consideredTweenedIn = type == TweenType::TWEEN_IN;
  _tweenColStartTime = Time::RealNow() + tween.color.delay;
  _tweenPosStartTime = Time::RealNow() + tween.position.delay;
  _tweenScaleStartTime = Time::RealNow() + tween.scale.delay;
  Tick();  // puts every channel at its start before anything is drawn
}
