/*
 * Drawing and input happen in one pass: each button paints itself and reports its press, so a
 * press already affects what is drawn after it. The row of buttons comes first, and the rest
 * follows while the log is expanded. The focused line is a handle to a record that LogData will
 * reuse, so it is dropped when the removal is announced; otherwise the details would switch to an
 * unrelated message.
 */
#include "devtools/logging/on_screen_log.h"

#include "devtools/screen_fractions.h"
#include "platform/gui/gui.h"

namespace {

std::string TypeName(LogLevel type) { return type == LogLevel::Message ? "Log" : ToText(type); }

// A button is see-through, and white text on it would be lost over a pale scene.
bool BackedButton(const Rect& area, std::string_view text = "") {
  Gui::Box(area);
  return Gui::Button(area, text);
}

}  // namespace

void OnScreenLog::DrawLog(LogData& logData) {
  DrawButtons(logData);
  if (!_isExpanded) return;
  DrawRows(logData);
  if (_focusLine) DrawDetails(*_focusLine);
}

void OnScreenLog::OnLogLineRemoved(const LogData::ILine& line) {
  if (_focusLine.Get() == &line) _focusLine = nullptr;
}

void OnScreenLog::DrawButtons(LogData& logData) {
  Rect area = DecimaltoScreenRect(_currLayout->buttonNormRect);
  if (BackedButton(area, _isExpanded ? "Hide Log" : "Show Log")) {
    _isExpanded = !_isExpanded;
    _focusLine = nullptr;
  }
  if (!_isExpanded) return;

  // In the left layout the first button ends at 0.75 of the screen's width, and these two halves
  // end at 0.875 and 1.
  area.x += area.width;
  area.width /= 2;
  const bool isPaused = logData._pIsLoggingPaused();
  if (BackedButton(area, isPaused ? "Resume Log" : "Pause Log")) logData._pIsLoggingPaused(!isPaused);
  area.x += area.width;
  if (BackedButton(area, "Switch Layout")) SwitchLayout();
}

void OnScreenLog::DrawRows(const LogData& logData) {
  Rect row = DecimaltoScreenRect(_currLayout->logNormRect);
  row.height /= static_cast<float>(_numLines);
  for (const LogData::ILine& line : logData.Lines()) {
    if (BackedButton(row)) _focusLine = line;
    // Drawn after the button, whose backing box would otherwise cover the text.
    Gui::ClippedLabel(row, line._pPartMessage());
    row.y += row.height;
  }
}

void OnScreenLog::DrawDetails(const LogData::ILine& line) const {
  const Rect area = DecimaltoScreenRect(_currLayout->detailLogNormRect);
  const auto band = [&](float top, float height) {
    return Rect{area.x, area.y + area.height * top, area.width, area.height * height};
  };
  Gui::Box(area);
  Gui::ClippedLabel(band(0, 0.4f), line._pFullMessage());
  Gui::ClippedLabel(band(0.4f, 0.1f), TypeName(line._pLogType()));
  Gui::ClippedLabel(band(0.5f, 0.5f), line._pStackTrace());
}
