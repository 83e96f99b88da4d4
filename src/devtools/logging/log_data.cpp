/*
 * Messages that pass the pause, re-entry and filter checks are written into a pooled record. When
 * none is free, the oldest is released first, and handlers hear of it before the new text goes in.
 */
#include "devtools/logging/log_data.h"

#include "platform/base/scope_exit.h"
#include "platform/text/encoding.h"

namespace {

// As many whole characters as fit into that many UTF-16 units.
std::string_view StartOf(std::string_view text, int units) {
  std::string_view rest = text;
  while (!rest.empty()) {
    // Measured before the character is taken, so that a cut falls between characters. With 3 units
    // for "ab" and an emoji, the letters leave 1, the emoji makes it -1, and "ab" is returned.
    const size_t length = text.size() - rest.size();
    units -= Text::TakeCodePoint(rest) > 0xFFFF ? 2 : 1;
    if (units < 0) return text.substr(0, length);
  }
  return text;
}

}  // namespace

LogData::LogData(int poolSize, int partMessageLength)
    : _lines(poolSize, [] { return std::make_shared<Line>(); }), _partMessageLength(partMessageLength) {}

void LogData::OnLog(std::string_view message, std::string_view stackTrace, LogLevel type) {
  if (_isLoggingPaused || _isAnnouncing || _lines.Size() == 0) return;
  if (_lineFilter && !_lineFilter(message, stackTrace, type)) return;

  const bool isFull = _lines._numFree() == 0;
  if (isFull) _lines.FreeOldest(1);
  ILine& line = *_lines.Allocate();
  // The pool was full, so this is the record just freed, still with its old text.
  if (isFull) AnnounceRemoval(line);
  line._fullMessage = message;
  line._stackTrace = stackTrace;
  line._logType = type;
  line._partMessage = StartOf(line._fullMessage, _partMessageLength);
}

void LogData::Reset() {
  // The lines must stay as they are while the handlers hear of them.
  if (_isAnnouncing) return;
  for (const ILine& line : Lines()) AnnounceRemoval(line);
  _lines.FreeAll();
}

void LogData::AnnounceRemoval(const ILine& line) {
  _isAnnouncing = true;
  const ScopeExit done([this] { _isAnnouncing = false; });
  _onLineRemoved.Raise(line);
}
