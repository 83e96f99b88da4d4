/*
 * Tick checks the flow's location first and counts taps while it is a listed one; elsewhere it
 * clears the count and hides the text. OnGUI draws the text, which is put together once, on the
 * first frame, unless one was already set.
 */
#include "devtools/overlays/build_info_viewer.h"

#include <algorithm>

#include "core/services/facades.h"
#include "core/startup/quarn_build_info.h"
#include "devtools/screen_fractions.h"
#include "navigation/flow/flow_facade.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

void BuildInfoViewer::OnFirstFrame() {
  Owner().KeepAcrossScenes();
  if (_textToShow.empty()) BuildText();
}

void BuildInfoViewer::Tick() {
  CheckLocation();
  if (_isAtValidLocation) {
    CheckTaps();
  } else {
    _numClicksInArea = 0;
    _doShow = false;
  }
}

void BuildInfoViewer::OnGUI() {
  if (!_doShow) return;
  Rect area = DecimaltoScreenRect(_decimalScreenRectToDisplayIn);
  // The rectangle counts from the bottom and the GUI from the top. On a screen 1000 high, one from
  // 100 to 300 is drawn at y 700.
  area.y = Display::Size().y - area.YMax();
  Gui::Label(area, _textToShow, _textStyle);
}

void BuildInfoViewer::BuildText() {
  const auto addLine = [&](const char* label, const std::string& value) { _textToShow += label + value + NEW_LINE; };
  if (_showBuildDate) addLine("DATE: ", QuarnBuildInfo::_pBuildDate());
  if (_showBambooVersion) addLine("BUILD NUMBER: ", QuarnBuildInfo::_pBambooVersion());
  if (_showProject) addLine("PROJECT: ", QuarnBuildInfo::_pProject());
  if (_showProjectCode) addLine("PROJECT CODE: ", QuarnBuildInfo::_pProjectCode());
  if (_showBuildId) addLine("BUILD ID: ", QuarnBuildInfo::_pBuildId());
  if (_showTitle) addLine("TITLE: ", QuarnBuildInfo::_pTitle());
  if (_showPlatform) addLine("PLATFORM: ", QuarnBuildInfo::_pPlatform());
}

void BuildInfoViewer::CheckLocation() {
  // While there is no flow to ask, the last answer stands.
  if (const Handle<FlowFacade> flow = Facades<FlowFacade>::Instance()) {
    _isAtValidLocation = std::ranges::count(_validFlowLocationsToShow, flow->CurrentLocation()) > 0;
  }
}

void BuildInfoViewer::CheckTaps() {
  if (Input::TouchCount() > 0) {
    const Touch& touch = Input::Touches().front();
    // Storing and comparing the finger in one step counts a held finger once. A frame with neither
    // touch nor mouse release forgets it, so the next tap counts even if it has the same id.
    if (std::exchange(_lastTouch, touch.fingerId) != touch.fingerId) CountTap(touch.position);
  } else if (Input::WasMouseReleased()) {
    CountTap(Input::MousePosition());
  } else {
    _lastTouch = NO_TOUCH;
  }
}

void BuildInfoViewer::CountTap(Vector2 position) {
  // A tap outside the area adds nothing, but does not reset the count either.
  if (DecimaltoScreenRect(_decimalScreenRectToClickIn).Contains(position)) ++_numClicksInArea;
  _doShow = _numClicksInArea >= _numClicksRequired;
}
