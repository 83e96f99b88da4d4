/*
 * Turns requests about visibility into an actual change. _isVisibleRequests settles them and calls
 * SetVisible, which acts on a change alone: it applies the chosen hide method and then raises the
 * event. The components that this needs are looked up once, before the first request is recorded.
 */
#include "navigation/screens/screen_element_base.h"

#include <utility>

#include "navigation/screens/screen_base.h"
#include "platform/render/renderer.h"
#include "platform/ui/widget.h"

void ScreenElementBase::RequestVisible(bool wantRequest, Source source, int priority, bool wantVisible) {
  CheckInitialiseElement();
  _isVisibleRequests.RequestState(wantRequest, source, priority, wantVisible);
}

void ScreenElementBase::_pWantVisibleSelf(bool wantVisible) {
  _wantVisibleSelf = wantVisible;
  // Wanting it visible just withdraws the element's own request to hide, so the requests of other
  // sources still count.
  RequestHide(!wantVisible, this);
}

void ScreenElementBase::SetVisible(bool wantVisible) {
  // Recorded first: applying it runs other components' callbacks, which may make requests of their own.
  if (std::exchange(_isVisible, wantVisible) == wantVisible) return;
  ApplyVisibility(wantVisible);
  _onVisibleStateChanged.Raise();
}

void ScreenElementBase::CheckInitialiseElement() {
  // The flag is set before the work, so a request made from the initialisation hook does not start
  // it again.
  if (!std::exchange(_isInitialised, true)) InitialiseElement();
}

void ScreenElementBase::InitialiseElement() {
  _screen = Owner().GetComponentInParents<ScreenBase>();
  _widget = GetComponent<Widget>();
  _renderer = GetComponent<Renderer>();
  OnInitialiseElement();
}

void ScreenElementBase::ApplyVisibility(bool isVisible) {
  switch (_hideMethod) {
    case EHideMethod::NONE: break;
    case EHideMethod::ALPHA:
      if (!_widget) break;
      // An alpha of 0.8 is kept here and comes back with the next show. SetVisible lets no second
      // hide through, which would store 0 instead. An alpha set while hidden is overwritten by
      // that show.
      if (!isVisible) _cachedAlpha = _widget->Alpha();
      _widget->SetAlpha(isVisible ? _cachedAlpha : 0);
      break;
    case EHideMethod::ENABLED:
      if (_widget) _widget->SetEnabled(isVisible);
      break;
    case EHideMethod::RENDERER:
      if (_renderer) _renderer->SetEnabled(isVisible);
      break;
    case EHideMethod::ACTIVE: Owner().SetActive(isVisible); break;
  }
}
