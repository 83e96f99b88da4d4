/*
 * Reads the tracking configuration once at start-up, builds the trackers it lists and then fans
 * each analytics call out to them in the configured order. Plain metrics and progress go straight
 * through, while custom metrics, level metrics and events are first looked up by name in the
 * document and dropped if absent. Each tracker decides for itself what to do with a call. The
 * named values in _metricsData are shared with the trackers, which read them when they resolve a
 * metric's parameters.
 */
#include "online/tracking/tracking_facade.h"

#include "core/data/json/json_loader.h"
#include "core/services/facades.h"
#include "devtools/logging/personal_logs.h"
#include "navigation/flow/flow_facade.h"
#include "online/tracking/debug_tracker.h"
#include "online/tracking/flurry_tracker.h"
#include "online/tracking/ga_tracker.h"
#include "online/tracking/rundmark_tracker.h"
#include "online/tracking/tracking_json.h"
#include "platform/base/log.h"
#include "platform/text/format.h"

using TrackingJson::MemberOf;
using TrackingJson::TextOf;

namespace {

constexpr char DEBUG_PREFIX[] = "<color=#bb1155><b>TRACKING FACADE - </b></color>";
constexpr char JSON_CLASSNAME[] = "className";
constexpr char JSON_EVENTS[] = "events";
constexpr char JSON_GAMEID[] = "gameId";
constexpr char JSON_METRICS[] = "metrics";
constexpr char JSON_TRACKERS[] = "Trackers";
constexpr char JSON_TRACKINGDATA[] = "trackingData";
constexpr char CLASSNAME_ANALYTICSTRACKER[] = "AnalyticsTracker";
constexpr char CLASSNAME_DEBUGTRACKER[] = "DebugTracker";
constexpr char CLASSNAME_FLURRYTRACKER[] = "FlurryTracker";
constexpr char CLASSNAME_GATRACKER[] = "GaTracker";
constexpr char CLASSNAME_RUNDMARKTRACKER[] = "RundmarkTracker";

}  // namespace

void TrackingFacade::OnCreated() {
  InitialisationObject::OnCreated();
  PersonalLogs::MagentaTagLog("TRACKING FACADE: Initialise Tracking Facade");
  // Must happen before the trackers are initialised, since RundmarkTracker::Init looks the facade
  // up here.
  Facades<TrackingFacade>::Register(this);
  Owner().KeepAcrossScenes();
}

void TrackingFacade::startInitialising() {
  _currentState = InitialisationState::INITIALISING;
  FlowFacade::AddLocationHandler(this);
  LoadConfiguration();
  // Reached whether or not the document was found, so missing tracking data does not hold up the
  // start.
  _currentState = InitialisationState::FINISHED;
}

void TrackingFacade::LoadConfiguration() {
  _metricsRoot = JsonLoader::data(FILENAME_TRACKINGDATA);
  if (!_metricsRoot) return;
  // The id, events and metric data are set before any tracker is made, because
  // RundmarkTracker::Init reads the id and the events back from this object.
  _gameId = TextOf(_metricsRoot, JSON_GAMEID).value_or("");
  _events = MemberOf(_metricsRoot, JSON_EVENTS);
  _metrics = MemberOf(_metricsRoot, JSON_METRICS);
  *_metricsData = MemberOf(_metricsRoot, JSON_TRACKINGDATA);

  const JsonNode trackerNodes = MemberOf(_metricsRoot, JSON_TRACKERS);
  if (!trackerNodes) Log::Warning(Format("{}OnLoaded - No trackers defined in Tracking Facade.", DEBUG_PREFIX));
  // Also the way out for a missing node, after the warning above.
  if (!trackerNodes.Is(JsonType::Array)) return;
  for (const JsonNode& node : trackerNodes.Elements()) {
    // Init is called here for the trackers whose constructors do not call it. For DebugTracker and
    // GaTracker it is a second, repeated call.
    if (auto tracker = CreateCustomTracker(node)) _trackers.emplace_back(std::move(tracker))->Init();
  }
}

std::unique_ptr<AnalyticsTracker> TrackingFacade::CreateCustomTracker(const JsonNode& trackerNode) {
  const std::optional<std::string> className = TextOf(trackerNode, JSON_CLASSNAME);
  // An element without a class name is passed over silently, whereas an unknown name is warned
  // about below.
  if (!className) return nullptr;
  if (className == CLASSNAME_ANALYTICSTRACKER) return std::make_unique<AnalyticsTracker>(trackerNode);
  if (className == CLASSNAME_DEBUGTRACKER) return std::make_unique<DebugTracker>(trackerNode);
  if (className == CLASSNAME_FLURRYTRACKER) return std::make_unique<FlurryTracker>(trackerNode);
  if (className == CLASSNAME_GATRACKER) return std::make_unique<GaTracker>(trackerNode);
  if (className == CLASSNAME_RUNDMARKTRACKER) return std::make_unique<RundmarkTracker>(trackerNode);
  Log::Warning(Format("{}CreateCustonTracker - tracker type not supported:{}", DEBUG_PREFIX, *className));
  return nullptr;
}

void TrackingFacade::ChangeLocation(const std::string&, std::string& current, const std::string&, const JsonNode&,
                                    const JsonNode& currentLocationData) {
  PersonalLogs::MagentaTagLog("TRACKING FACADE: try to log " + current);
  LogMetric(current, "Flow");
  // A location can name one configured metric to log in addition to the plain "Flow" metric.
  if (const auto metricName = TextOf(currentLocationData, "logMetric")) LogCustomMetric(*metricName);
}

void TrackingFacade::LogProgress(const std::string& name) {
  for (const auto& tracker : _trackers) tracker->LogProgress(name);
}

void TrackingFacade::LogMetric(const std::string& name, const std::string& group, bool isTimer) {
  for (const auto& tracker : _trackers) tracker->LogMetric(name, group, isTimer);
}

void TrackingFacade::StopTimerMetric(const std::string& name, const std::string& group) {
  // Joins the two as "group: name", the same form in which FlurryTracker writes the start of a
  // timer, so that the two lines can be matched.
  for (const auto& tracker : _trackers) tracker->StopTimerMetric(group + ": " + name);
}

void TrackingFacade::LogParameterMetric(const std::string& name, const AnalyticsTracker::Parameters& parameters) {
  for (const auto& tracker : _trackers) tracker->LogParameterMetric(name, parameters);
}

void TrackingFacade::LogCustomMetric(const std::string& name) {
  const JsonNode metric = GetMetric(name);
  // GetMetric has already logged the reason.
  if (!metric) return;
  for (const auto& tracker : _trackers) tracker->LogCustomMetric(name, metric);
}

void TrackingFacade::LogLevelMetric(const std::string& name, LevelMetric type, double value) {
  const JsonNode metric = GetMetric(name);
  if (!metric) return;
  for (const auto& tracker : _trackers) tracker->LogLevelMetric(metric, type, value);
}

void TrackingFacade::LogEvent(const std::string& name, const std::optional<std::string>& variable) {
  std::optional<std::string> eventItem = TextOf(_events, name);
  // If "Win" is configured as TRACKING_VAR, LogEvent("Win", "3") sends "Win3", and without a
  // variable nothing is sent. Any other configured item is sent as it stands, and the variable is
  // ignored.
  if (eventItem == TRACKING_VAR) eventItem = variable ? std::optional(name + *variable) : std::nullopt;
  if (!eventItem) return;
  for (const auto& tracker : _trackers) tracker->LogEvent(*eventItem);
}

void TrackingFacade::StartSession() {
  // Goes through Init, so RundmarkTracker starts a new game on the page and declares its events
  // again.
  for (const auto& tracker : _trackers) tracker->Init();
}

void TrackingFacade::EndSession() {
  // Runs on each pause change and on quitting as well as on request, so a tracker's EndSession has
  // to bear repeated calls. The trackers stay initialised and go on logging afterwards.
  for (const auto& tracker : _trackers) tracker->EndSession();
}

JsonNode TrackingFacade::GetMetric(const std::string& name) const {
  const JsonNode metric = MemberOf(_metrics, name);
  // Tells a document with no metrics, which is a warning, from a name missing among them, which is
  // an error. Both return a null node, and callers test for that.
  if (!_metrics) {
    Log::Warning(Format("{}GetMetric - no metric data found at all.", DEBUG_PREFIX));
  } else if (!metric) {
    Log::Error(Format("{}GetMetric - metric data does not contain key looked for: {}", DEBUG_PREFIX, name));
  }
  return metric;
}

std::optional<std::vector<std::string>> TrackingFacade::GetEvents() const {
  if (!_events) {
    Log::Warning(Format("{}GetEvents - no event data found at all.", DEBUG_PREFIX));
    // No event data gives nullopt, while an events node without members gives an empty list.
    return std::nullopt;
  }
  PersonalLogs::MagentaTagLog("ALL EVENTS =======================================");
  std::vector<std::string> eventItems;
  for (const auto& [name, item] : TrackingJson::MembersOf(_events)) {
    eventItems.push_back(item.ToString());
    // The item is already in the list, so the numbering starts at 1.
    PersonalLogs::MagentaTagLog(Format("EVENT {} {}", eventItems.size(), eventItems.back()));
  }
  return eventItems;
}

void TrackingFacade::SetMetricData(const std::string& name, const std::string& value) {
  PersonalLogs::MagentaTagLog(Format("TRACKING: SET {} = {}", name, value));
  // A new value shows up in the metrics logged after it, as AnalyticsTracker::ParametersOf looks
  // values up at that time.
  if (MemberOf(*_metricsData, name)) _metricsData->Set(name, value);
}

std::optional<std::string> TrackingFacade::GetMetricData(const std::string& name) const {
  return TextOf(*_metricsData, name);
}

// Doubles a limit from half an hour until it exceeds the time, and names the tier after that
// limit. 10000 seconds pass 1800, 3600 and 7200 and stop at 14400, "4 hours". A time equal to a
// limit belongs to the next tier: 1800 gives "1 hour". Doubling ends at 128 hours, the first limit
// beyond 5 days, so longer times share "6 days".
std::string TrackingFacade::GetTimerTier(int seconds) {
  constexpr int HOUR = 3600;
  constexpr int DAY = 24 * HOUR;
  int limit = HOUR / 2;
  if (seconds < limit) return "30 mins";
  while (limit < 5 * DAY && limit <= seconds) limit *= 2;

  const int unit = limit >= DAY ? DAY : HOUR;
  // Rounds up to whole units. The limits of 32, 64 and 128 hours become 2, 3 and 6 days; those
  // below a day are whole hours already.
  const int count = (limit + unit - 1) / unit;
  return Format("{} {}{}", count, unit == DAY ? "day" : "hour", count == 1 ? "" : "s");
}

std::string TrackingFacade::GetScoreTier(int score) {
  constexpr int TIER_SIZE = 10;
  constexpr int TIER_COUNT = 20;
  if (score > TIER_COUNT * TIER_SIZE) return Format("Tier {}+", TIER_COUNT);
  // Each tier ends on a multiple of ten: 1 to 10 give 0, 11 to 20 give 1, and 200 gives 19. Zero
  // and negative scores join tier 0, and from 201 on the answer is "Tier 20+".
  const int tier = score > 0 ? (score - 1) / TIER_SIZE : 0;
  Log::Message(Format("<color=#ff00ff>[TIER]</color> {}= Tier {}", score, tier));
  return Format("Tier {}", tier);
}
