#pragma once

#include "devtools/logging/log_data.h"
#include "platform/geometry/shapes.h"

// Shows a LogData as rows on one half of the screen, and the row that was last touched in full on the other. Its owner
// calls DrawLog from OnGUI, and subscribes OnLogLineRemoved to the data.
class OnScreenLog : public Trackable {
 public:
  // The rows into which the screen's height is divided. Further lines fall off the bottom.
  explicit OnScreenLog(int numLines) : _numLines(std::max(numLines, 1)) {}

  void DrawLog(LogData& logData);
  void SwitchLayout() { _currLayout = _currLayout == &_layoutLeft ? &_layoutRight : &_layoutLeft; }
  void OnLogLineRemoved(const LogData::ILine& line);

 private:
  // In fractions of the screen.
  struct Layout {
    Rect buttonNormRect, detailLogNormRect, logNormRect;
  };
  static constexpr Layout _layoutLeft{{0.5f, 0, 0.25f, 0.03125f}, {0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 1}};
  static constexpr Layout _layoutRight{{0, 0, 0.25f, 0.03125f}, {0, 0.5f, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 1}};

  void DrawButtons(LogData& logData);
  void DrawRows(const LogData& logData);
  void DrawDetails(const LogData::ILine& line) const;

  const Layout* _currLayout = &_layoutLeft;
  int _numLines;
  bool _isExpanded = false;
  Handle<const LogData::ILine> _focusLine;
};
