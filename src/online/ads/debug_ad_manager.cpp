/*
 * Builds the debug manager's log lines and filters them by build, since the Log override is the
 * one gate between a message and the base class.
 */
#include "online/ads/debug_ad_manager.h"

#include "platform/engine/application.h"
#include "platform/text/format.h"

void DebugAdManager::init() {
  MarkInitialised(Format("Debug AdManager: Initialised. release logging? > {}", _doLogInRelease));
}

// The line holds only the event id; the metadata is left out.
void DebugAdManager::trackEventWithMetadata(const std::string& eventId, const Metadata&) {
  LogCall("Track event with metadata", eventId);
}

void DebugAdManager::trackEventWithValue(const std::string& eventId, float value) {
  Log(Format("Track event with value '{}' '{}'", eventId, value));
}

void DebugAdManager::trackEventWithValueAndMetadata(const std::string& eventId, float value, const ValueMetadata&) {
  Log(Format("Track event with value and metadata '{}' '{}'", eventId, value));
}

void DebugAdManager::Log(std::string_view message) const {
  // With _doLogInRelease off, messages still appear in development builds.
  if (_doLogInRelease || Application::IsDevelopmentBuild()) AdManagerBase::Log(message);
}

void DebugAdManager::LogCall(std::string_view call, std::string_view subject) const {
  Log(Format("{} '{}' ", call, subject));
}
