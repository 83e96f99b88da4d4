#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/reflect/enums.h"
#include "platform/text/format.h"

enum class LogLevel { Message, Warning, Error, Exception };
VELTO_ENUM(LogLevel, Message, Warning, Error, Exception)

struct LogEntry {
  LogLevel level = LogLevel::Message;
  std::string message;
  std::string trace;  // two lines: the logging call, then the place that made it
  Handle<const Trackable> context;
};

// The log stream. It writes nowhere by itself: the console, the log file and the on-screen log all subscribe.
namespace Log {

using Place = std::source_location;

void Message(std::string_view text, const Trackable* context = nullptr, Place place = Place::current());
void Warning(std::string_view text, const Trackable* context = nullptr, Place place = Place::current());
void Error(std::string_view text, const Trackable* context = nullptr, Place place = Place::current());
void Exception(const std::exception& error, const Trackable* context = nullptr, Place place = Place::current());

// What a subscriber logs itself is not delivered again.
Event<const LogEntry&>& OnEntry();

}  // namespace Log

// Runs an action and logs any error that escapes it. True when none did.
template <class Action>
bool Guarded(const Trackable* context, Action&& action, Log::Place place = Log::Place::current()) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, context, place);
    return false;
  }
}
