#pragma once

#include <string>
#include <vector>

#include "core/data/json/json_node.h"
#include "platform/base/ordered_map.h"

// The base of the trackers that the TrackingFacade owns and passes every metric to. By itself it records nothing.
class AnalyticsTracker {
 public:
  enum class LevelMetric { Event, Counter, Ranged, Average };
  using Parameters = OrderedMap<std::string, std::string>;

  static constexpr char JSON_DATA[] = "data";
  static constexpr char JSON_PARAMETER[] = "parameter";
  static constexpr char JSON_TIMER[] = "timer";
  static constexpr char JSON_TYPE[] = "type";

  // `root` is its own element of the configuration's "Trackers".
  explicit AnalyticsTracker(JsonNode root) : _root(std::move(root)) {}
  virtual ~AnalyticsTracker() = default;

  bool _pIsValid() const { return static_cast<bool>(_root); }
  bool _pIsInitialised() const { return _initialised && _pIsValid(); }
  virtual bool _pFrozen() const { return _frozen; }
  virtual void _pFrozen(bool isFrozen) { _frozen = isFrozen; }

  virtual void Init() { _initialised = true; }
  virtual void LogEvent(const std::string& /*eventItem*/) {}
  virtual void LogMetric(const std::string& /*name*/, const std::string& /*group*/, bool /*isTimer*/) {}
  virtual void StopTimerMetric(const std::string& /*name*/) {}
  virtual void LogLevelMetric(const JsonNode& /*metric*/, LevelMetric /*type*/, double /*value*/) {}
  virtual void LogCustomMetric(const std::string& /*name*/, const JsonNode& /*metric*/) {}
  virtual void LogParameterMetric(const std::string& /*name*/, const Parameters& /*parameters*/) {}
  virtual void LogProgress(const std::string& /*name*/) {}
  virtual void StartSession() {}
  virtual void EndSession() {}

 protected:
  struct MetricParameter {
    std::string name;
    JsonNode node;
    std::string value;  // the tracking data that its "data" names, else that text itself
  };

  // The members of a metric that are parameters, in order.
  static std::vector<MetricParameter> ParametersOf(const JsonNode& metric);

  bool _initialised = false;
  JsonNode _root;

 private:
  bool _frozen = false;
};
