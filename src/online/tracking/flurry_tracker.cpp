/*
 * Writes what would be reported to Flurry as developer-tagged log lines. Init finds the API key by
 * following "dataFile" to a second document and choosing the settings for this build. The log
 * methods build their text and pass it through Say, which drops it until the tracker is
 * initialised and has a valid node.
 */
#include "online/tracking/flurry_tracker.h"

#include "core/data/json/json_loader.h"
#include "core/startup/quarn_build_info.h"
#include "devtools/logging/personal_logs.h"
#include "online/tracking/tracking_json.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

using TrackingJson::MemberOf;
using TrackingJson::TextOf;

namespace {

constexpr char DEBUG_PREFIX[] = "<color=#bbdd55><b>FLURRY TRACKER - </b></color>";
constexpr char JSON_APIKEY[] = "API_Key";
constexpr char JSON_DATAFILE[] = "dataFile";
constexpr char JSON_DEFAULT[] = "default";
constexpr char JSON_LABEL[] = "label";
constexpr char JSON_PLATFORM_GOOGLE[] = "googlePlay";
constexpr char TIMER_START[] = "Start";

// A store with members "beta" and "default" gives build "beta" the first and other builds the
// second. With neither, the store node itself is taken as the settings.
JsonNode SettingsForThisBuild(const JsonNode& store) {
  if (const JsonNode own = MemberOf(store, QuarnBuildInfo::_pBuildId())) return own;
  const JsonNode usual = MemberOf(store, JSON_DEFAULT);
  return usual ? usual : store;
}

}  // namespace

void FlurryTracker::Init() {
  // Marks the tracker initialised before the data file is looked for, so a missing file costs the
  // key but not the log lines.
  AnalyticsTracker::Init();
  if (!_pIsValid()) return;
  const std::optional<std::string> dataFile = TextOf(_root, JSON_DATAFILE);
  if (!dataFile) {
    return Log::Error(Format("{}Init - Tracker node does not contain a parameter for the data file.", DEBUG_PREFIX));
  }
  const JsonNode stores = JsonLoader::data(*dataFile);
  if (!stores) return Log::Error(Format("{}Init - Flurry Data file can not be found: {}", DEBUG_PREFIX, *dataFile));
  _apiKey = TextOf(SettingsForThisBuild(MemberOf(stores, JSON_PLATFORM_GOOGLE)), JSON_APIKEY).value_or("");
}

void FlurryTracker::LogMetric(const std::string& name, const std::string& group, bool isTimer) {
  // Metrics that are not timers leave no line here.
  if (isTimer) Say(Format("FLURRY: START TIMER <color=#00ff00> {}: {}</color>", group, name));
}

void FlurryTracker::StopTimerMetric(const std::string& name) {
  Say(Format("FLURRY: STOP TIMER <color=#00ff00> {}</color>", name));
}

void FlurryTracker::LogCustomMetric(const std::string& name, const JsonNode& metric) {
  if (!metric) return;
  Say("FLURRY: LogCustomMetric " + name);
  // A metric without "timer" counts as "Start" and goes on to its parameters; with another text,
  // such as "Stop", the line above is all that is written.
  if (TextOf(metric, JSON_TIMER).value_or(TIMER_START) != TIMER_START) return;

  Parameters parameters;
  for (const MetricParameter& parameter : ParametersOf(metric)) {
    const std::optional<std::string> label = TextOf(parameter.node, JSON_LABEL);
    // The key is the text that the tracker's own node has under the label, else the label, else
    // the parameter's name. Parameters that arrive at the same key overwrite each other, and the
    // last one stays.
    parameters[label ? TextOf(_root, *label).value_or(*label) : parameter.name] = parameter.value;
  }
  SayEach(parameters);
}

void FlurryTracker::LogParameterMetric(const std::string& name, const Parameters& parameters) {
  Say("FLURRY: LogParamaterMetric " + name);
  SayEach(parameters);
}

void FlurryTracker::LogProgress(const std::string& name) { Say(Format("<color=red>Log Progress: {}</color>", name)); }

void FlurryTracker::Say(const std::string& message) const {
  if (_pIsInitialised()) PersonalLogs::MagentaTagLog(message);
}

void FlurryTracker::SayEach(const Parameters& parameters) const {
  for (const auto& [key, value] : parameters) Say(Format("FLURRY: {} = {}", key, value));
}
