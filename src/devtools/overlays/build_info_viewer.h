#pragma once

#include <string>
#include <vector>

#include "platform/geometry/shapes.h"
#include "platform/gui/gui_style.h"
#include "platform/scene/component.h"

// A hidden overlay for testers, which lasts across scenes: enough taps in one area of the screen, while the flow is at
// one of the listed locations, show facts about the build until the flow leaves them.
class BuildInfoViewer : public Component {
 protected:
  void OnFirstFrame() override;
  void Tick() override;
  void OnGUI() override;

 private:
  static constexpr char NEW_LINE[] = "\r\n";
  static constexpr int NO_TOUCH = -1;

  void BuildText();
  void CheckLocation();
  void CheckTaps();
  void CountTap(Vector2 position);

  std::vector<std::string> _validFlowLocationsToShow;
  // Fractions of the screen, from the bottom left.
  Rect _decimalScreenRectToDisplayIn;
  Rect _decimalScreenRectToClickIn;
  int _numClicksRequired = 0;
  GuiStyle _textStyle;
  bool _showBuildDate = false;
  bool _showBambooVersion = false;
  bool _showProject = false;
  bool _showProjectCode = false;
  bool _showBuildId = false;
  bool _showTitle = false;
  bool _showPlatform = false;
  std::string _textToShow;  // when set, shown in place of all those

  int _numClicksInArea = 0;
  int _lastTouch = NO_TOUCH;  // the finger that has been counted
  bool _isAtValidLocation = false;
  bool _doShow = false;

  VELTO_REFLECT(BuildInfoViewer, Component, _validFlowLocationsToShow, _decimalScreenRectToDisplayIn,
                _decimalScreenRectToClickIn, _numClicksRequired, _textStyle, _showBuildDate, _showBambooVersion,
                _showProject, _showProjectCode, _showBuildId, _showTitle, _showPlatform, _textToShow)
};
