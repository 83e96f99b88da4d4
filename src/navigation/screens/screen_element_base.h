#pragma once

#include "core/util/boolean_state_requests.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

class Renderer;
class ScreenBase;
class Widget;

// Something on a screen whose visibility several parties decide together, through prioritised requests. It sets itself
// up when it wakes or at its first request, so it also works on an object that has never been active.
class ScreenElementBase : public Component {
 public:
  using Source = BooleanStateRequests::Source;

  // What hiding does: nothing, the widget's alpha, the widget's or the renderer's enabled flag, or the object's own.
  enum class EHideMethod { NONE, ALPHA, ENABLED, RENDERER, ACTIVE };
  VELTO_NESTED_ENUM(EHideMethod, NONE, ALPHA, ENABLED, RENDERER, ACTIVE)

  // Adds the request or withdraws it.
  void RequestVisible(bool wantRequest, Source source, int priority, bool wantVisible);
  void RequestHide(bool wantHidden, Source context) { RequestVisible(wantHidden, context, 0, false); }
  bool _pWantVisibleSelf() const { return _wantVisibleSelf; }
  void _pWantVisibleSelf(bool wantVisible);

  bool IsVisible() const { return _isVisible; }
  // Also needs the object to be active.
  bool _pIsVisible() const { return _isVisible && Owner().IsActive(); }
  // Bypasses the requests, until they next change.
  void SetVisible(bool wantVisible);
  Event<>& _pOnVisibleStateChanged() { return _onVisibleStateChanged; }

  EHideMethod _pHideMethod() const { return _hideMethod; }
  void _pHideMethod(EHideMethod method) { _hideMethod = method; }
  Handle<ScreenBase> _pScreen() const { return _screen; }
  void CheckInitialiseElement();

 protected:
  virtual void OnInitialiseElement() {}
  void OnCreated() override { CheckInitialiseElement(); }

 private:
  void InitialiseElement();
  void ApplyVisibility(bool isVisible);

  EHideMethod _hideMethod = EHideMethod::ACTIVE;

  Handle<ScreenBase> _screen;
  Handle<Widget> _widget;
  Handle<Renderer> _renderer;
  bool _isInitialised = false;
  bool _wantVisibleSelf = true;
  bool _isVisible = true;
  float _cachedAlpha = 1;
  Event<> _onVisibleStateChanged;
  BooleanStateRequests _isVisibleRequests{[this](bool state) { SetVisible(state); }, [this] { return _isVisible; },
                                          true};

  VELTO_REFLECT(ScreenElementBase, Component, _hideMethod)
};
