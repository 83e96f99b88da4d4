/*
 * Turns each log call into a LogEntry and raises it to the subscribers of the current run. All
 * four levels go through Write, which drops whatever is logged while an entry is being delivered,
 * so a subscriber that logs cannot start an endless loop. The stream is a RunLocal, so
 * subscriptions end with the run.
 */
#include "platform/base/log.h"

#include "platform/base/run_local.h"
#include "platform/base/scope_exit.h"

namespace Log {
namespace {

struct Stream {
  Event<const LogEntry&> onEntry;
  bool isDelivering = false;
};
RunLocal<Stream> stream;

void Write(LogLevel level, std::string_view text, const Trackable* context, Place place) {
  if (stream->isDelivering) return;
  stream->isDelivering = true;
  // Clears the flag even when a handler throws; left set, it would silence the log for the rest of
  // the run.
  const ScopeExit done([] { stream->isDelivering = false; });
  std::string trace = Format("Log::{}\n{} (at {}:{})\n", level, place.function_name(), place.file_name(), place.line());
  stream->onEntry.Raise({level, std::string(text), std::move(trace), context});
}

}  // namespace

void Message(std::string_view text, const Trackable* context, Place place) {
  Write(LogLevel::Message, text, context, place);
}

void Warning(std::string_view text, const Trackable* context, Place place) {
  Write(LogLevel::Warning, text, context, place);
}

void Error(std::string_view text, const Trackable* context, Place place) {
  Write(LogLevel::Error, text, context, place);
}

void Exception(const std::exception& error, const Trackable* context, Place place) {
  const std::string text = context ? Format("{} (in {})", error.what(), context->ToString()) : error.what();
  Write(LogLevel::Exception, text, context, place);
}

Event<const LogEntry&>& OnEntry() { return stream->onEntry; }

}  // namespace Log
