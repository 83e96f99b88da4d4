/*
 * Picks a metric's parameters out of its JSON members for the trackers to report.
 */
#include "online/tracking/analytics_tracker.h"

#include "online/tracking/tracking_facade.h"
#include "online/tracking/tracking_json.h"

using TrackingJson::TextOf;

std::vector<AnalyticsTracker::MetricParameter> AnalyticsTracker::ParametersOf(const JsonNode& metric) {
  std::vector<MetricParameter> parameters;
  for (const auto& [name, node] : TrackingJson::MembersOf(metric)) {
    const std::optional<std::string> data = TextOf(node, JSON_DATA);
    if (!data || TextOf(node, JSON_TYPE) != JSON_PARAMETER) continue;
    // With data "coins", the value is the tracking data's current "coins", or the word "coins" if
    // it has none.
    parameters.push_back({name, node, TextOf(TrackingFacade::_pMetricsData(), *data).value_or(*data)});
  }
  return parameters;
}
