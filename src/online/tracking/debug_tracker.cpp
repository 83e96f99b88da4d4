/*
 * Turns the metric calls that reach this tracker into lines of the log. Level metrics enter
 * through LogLevelMetric, which checks the node and its level and then hands over to one helper
 * for events and another for counters and measured values. Ordinary lines end in Say and
 * configuration mistakes in Warn, which decide from the build type and _logInRelease whether to
 * write. Init reads that flag from the tracker's own node, so until it has run release builds
 * write no messages.
 */
#include "online/tracking/debug_tracker.h"

#include <cmath>

#include "online/tracking/tracking_json.h"
#include "platform/base/log.h"
#include "platform/engine/application.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

using TrackingJson::IsTrue;
using TrackingJson::TextOf;

namespace {

constexpr char DEBUG_PREFIX[] = "<color=#44ffdd><b>FLURRY TRACKER - </b></color>";
constexpr char JSON_EVENT[] = "event";
constexpr char JSON_NAME[] = "name";
constexpr char JSON_LEVEL[] = "level";
constexpr char JSON_LOGINRELEASE[] = "logInRelease";

// `configured` is matched exactly, so "win" is known and "Win" is not; `shown` is the word written
// in its place.
struct LevelEvent {
  std::string_view configured, shown;
};
constexpr LevelEvent LEVEL_EVENTS[] = {{"start", "Start"}, {"win", "Win"}, {"quit", "Quit"}, {"retry", "Retry"}};

}  // namespace

void DebugTracker::Init() {
  AnalyticsTracker::Init();
  if (!_pIsValid()) return;
  _logInRelease = IsTrue(_root, JSON_LOGINRELEASE);
  Log::Message(Format("Initialise Debug Tracker: release logging? > {}", _logInRelease));
}

void DebugTracker::_pFrozen(bool isFrozen) {
  // Has to come before the base stores the new state: afterwards the two would be equal and no
  // change would be logged.
  if (_pIsInitialised() && isFrozen != _pFrozen()) Say(isFrozen ? "Tracking: Freeze" : "Tracking: UnFreeze");
  AnalyticsTracker::_pFrozen(isFrozen);
}

void DebugTracker::LogMetric(const std::string& name, const std::string& group, bool) {
  Say(Format("Tracking: Metric {} {}", name, group));
}

void DebugTracker::LogCustomMetric(const std::string& name, const JsonNode&) {
  if (name.empty()) return Warn("Custom metric '' has no name, cannot log");
  Say("Tracking: CustomMetric " + name);
}

void DebugTracker::LogParameterMetric(const std::string& name, const Parameters& parameters) {
  for (const auto& [key, value] : parameters) Say(Format("Tracking: {} Paramaters {} : {}", name, key, value));
}

void DebugTracker::LogLevelMetric(const JsonNode& metric, LevelMetric type, double value) {
  if (!_pIsInitialised() || !metric) return;
  const std::optional<std::string> level = TextOf(metric, JSON_LEVEL);
  if (!level) return Warn(Format("{}LogLevelMetric - Level metric has no level", DEBUG_PREFIX));

  // Keeps the level a single word in the space-separated line: "World 3" becomes "World-3".
  const std::string levelName = Text::Replace(*level, " ", "-");
  type == LevelMetric::Event ? LogLevelEvent(metric, levelName) : LogLevelValue(metric, levelName, type, value);
}

void DebugTracker::LogLevelEvent(const JsonNode& metric, const std::string& level) const {
  const std::optional<std::string> event = TextOf(metric, JSON_EVENT);
  if (!event) return Warn(Format("{}LogLevelMetric - Level metric has no event but is event type", DEBUG_PREFIX));
  for (const LevelEvent& known : LEVEL_EVENTS) {
    if (*event == known.configured) return Say(Format("{}Tracking: {} {}", DEBUG_PREFIX, known.shown, level));
  }
  Warn(Format("{}Tracking: Level metric has unknown event '{}'", DEBUG_PREFIX, *event));
}

void DebugTracker::LogLevelValue(const JsonNode& metric, const std::string& level, LevelMetric type,
                                 double value) const {
  const std::optional<std::string> name = TextOf(metric, JSON_NAME);
  if (!name) return Warn(Format("{}LogLevelMetric - Level metric has no name", DEBUG_PREFIX));

  const bool isTimer = IsTrue(metric, JSON_TIMER);
  // A counter has no value to print; LogLevelCounterMetric passes none, and the default of 0 is
  // left out here.
  if (type == LevelMetric::Counter) {
    Say(Format("Tracking: LevelCounterMetric {} {} timer: {}", *name, level, isTimer));
  } else if (type == LevelMetric::Ranged) {
    // Ranged values lose their fraction toward zero, so 7.9 is written as 7. Averages below keep
    // theirs.
    Say(Format("Tracking: LevelRangedMetric {} {} {} timer: {}", *name, level, std::trunc(value), isTimer));
  } else {
    Say(Format("Tracking: LevelAverageMetric {} {} {} timer: {}", *name, level, value, isTimer));
  }
}

void DebugTracker::Say(const std::string& message) const {
  if (_logInRelease || Application::IsDevelopmentBuild()) Log::Message(message);
}

// The other way round from the messages: it is release builds that warn.
void DebugTracker::Warn(const std::string& message) const {
  if (_logInRelease || !Application::IsDevelopmentBuild()) Log::Warning(message);
}
