/*
 * Turns metrics into commands for the page's _gaq queue. The log methods choose page views or
 * events, and Push quotes each part and hands the finished script to PageScript.
 */
#include "online/tracking/ga_tracker.h"

#include "online/tracking/page_script.h"
#include "online/tracking/tracking_json.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

constexpr char TRACK_PAGEVIEW[] = "_trackPageview";
constexpr char TRACK_EVENT[] = "_trackEvent";

// "Shop:Gems" becomes "Shop Gems".
std::string SafeName(std::string_view name) { return Text::Replace(name, ":", " "); }

}  // namespace

void GaTracker::LogMetric(const std::string& name, const std::string& group, bool) {
  Push({TRACK_PAGEVIEW, "/" + SafeName(name)});
  Push({TRACK_EVENT, group, SafeName(name)});
}

void GaTracker::LogCustomMetric(const std::string& name, const JsonNode& metric) {
  if (!metric) return;
  // A metric without a "type" gets no page view, but its events are still sent.
  if (TrackingJson::TextOf(metric, JSON_TYPE) == JSON_PAGEVIEW) Push({TRACK_PAGEVIEW, "/" + SafeName(name)});
  for (const MetricParameter& parameter : ParametersOf(metric))
    Push({TRACK_EVENT, name, parameter.name, parameter.value});
  Push({TRACK_EVENT, name});
}

void GaTracker::LogParameterMetric(const std::string& name, const Parameters& parameters) {
  for (const auto& [key, value] : parameters) Push({TRACK_EVENT, name, key, value});
}

void GaTracker::Push(std::initializer_list<std::string_view> command) const {
  if (!_pIsInitialised()) return;
  std::vector<std::string> literals;
  // Quoting each part before joining keeps a comma or quote inside a name from splitting the
  // command: {"_trackEvent", "Shop"} gives _gaq.push(['_trackEvent', 'Shop']);
  for (const std::string_view text : command) literals.push_back(PageScript::Quoted(text));
  PageScript::Evaluate(Format("_gaq.push([{}]);", Text::Join(literals, ", ")));
}
