#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>

#include "core/util/object_pool_ff.h"
#include "platform/base/log.h"

// The latest log messages, in a fixed number of records that are used again oldest first. Its owner feeds it through
// OnLog.
class LogData {
 public:
  class ILine : public Trackable {
   public:
    const std::string& _pFullMessage() const { return _fullMessage; }
    const std::string& _pStackTrace() const { return _stackTrace; }
    LogLevel _pLogType() const { return _logType; }
    // The start of the message, for a row.
    const std::string& _pPartMessage() const { return _partMessage; }

   private:
    friend class LogData;

    std::string _fullMessage;
    std::string _stackTrace;
    LogLevel _logType = LogLevel::Message;
    std::string _partMessage;
  };

  // True keeps the line.
  using DLineFilter = std::function<bool(std::string_view message, std::string_view stackTrace, LogLevel type)>;

  // The length counts UTF-16 units.
  LogData(int poolSize, int partMessageLength);

  void OnLog(std::string_view message, std::string_view stackTrace, LogLevel type);
  void Reset();

  bool _pIsLoggingPaused() const { return _isLoggingPaused; }
  void _pIsLoggingPaused(bool isPaused) { _isLoggingPaused = isPaused; }
  void _pLineFilter(DLineFilter filter) { _lineFilter = std::move(filter); }
  // Raised while the line still holds its text. What a handler logs is not captured.
  Event<const ILine&>& _pOnLineRemoved() { return _onLineRemoved; }

  // Oldest first. Good until the next message.
  auto Lines() const {
    return _lines.ActiveList() | std::views::transform([](const auto& line) -> const ILine& { return *line; });
  }

 private:
  struct Line : ILine, IObjectPoolFFItem<std::shared_ptr<Line>> {};

  void AnnounceRemoval(const ILine& line);

  ObjectPoolFF<std::shared_ptr<Line>> _lines;
  int _partMessageLength;
  bool _isLoggingPaused = false;
  bool _isAnnouncing = false;
  DLineFilter _lineFilter;
  Event<const ILine&> _onLineRemoved;
};
