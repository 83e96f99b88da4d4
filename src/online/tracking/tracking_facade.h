#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/initialisation_object.h"
#include "navigation/flow/location_handler.h"
#include "online/tracking/analytics_tracker.h"
#include "platform/base/run_local.h"

// Passes the game's analytics calls to each tracker that the JsonLoader's document "trackingMetrics" names, and logs
// every change of flow location. A start-up job that lasts for the run, in Facades<TrackingFacade>. Without the
// document it has no trackers.
class TrackingFacade : public InitialisationObject, public ILocationHandler {
 public:
  using LevelMetric = AnalyticsTracker::LevelMetric;

  static constexpr char FILENAME_TRACKINGDATA[] = "trackingMetrics";
  // As an event's item, it stands for the event's name followed by the caller's variable.
  static constexpr char TRACKING_VAR[] = "TRACKING_VAR";

  // Null unless the node's "className" is that of a tracker.
  static std::unique_ptr<AnalyticsTracker> CreateCustomTracker(const JsonNode& trackerNode);
  // The named values that the parameters of metrics refer to.
  static JsonNode _pMetricsData() { return *_metricsData; }

  // Coarse groups to report in place of exact figures, such as "4 hours" and "Tier 3".
  static std::string GetTimerTier(int seconds);
  static std::string GetScoreTier(int score);

  void LogProgress(const std::string& name);
  void LogMetric(const std::string& name, const std::string& group, bool isTimer = false);
  void StopTimerMetric(const std::string& name, const std::string& group);
  void LogParameterMetric(const std::string& name, const AnalyticsTracker::Parameters& parameters);

  // These do nothing for a metric or an event that is not configured.
  void LogCustomMetric(const std::string& name);
  void LogLevelMetric(const std::string& name, LevelMetric type = LevelMetric::Event, double value = 0);
  void LogLevelCounterMetric(const std::string& name) { LogLevelMetric(name, LevelMetric::Counter); }
  void LogLevelRangedMetric(const std::string& name, int value) { LogLevelMetric(name, LevelMetric::Ranged, value); }
  void LogLevelAverageMetric(const std::string& name, double value) {
    LogLevelMetric(name, LevelMetric::Average, value);
  }
  void LogEvent(const std::string& name, const std::optional<std::string>& variable = std::nullopt);

  // Initialises the trackers again.
  void StartSession();
  void EndSession();

  const std::string& _pGameId() const { return _gameId; }
  // Both log what is missing.
  JsonNode GetMetric(const std::string& name) const;
  std::optional<std::vector<std::string>> GetEvents() const;
  // Only a name that the document has can be set.
  void SetMetricData(const std::string& name, const std::string& value);
  std::optional<std::string> GetMetricData(const std::string& name) const;

  void startInitialising() override;
  void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                      const JsonNode& linkData, const JsonNode& currentLocationData) override;
  int locationChangePriority() const override { return -3; }

 protected:
  void OnCreated() override;
  // On resuming too.
  void OnPauseChanged(bool) override { EndSession(); }
  void OnQuit() override { EndSession(); }

 private:
  void LoadConfiguration();

  static inline RunLocal<JsonNode> _metricsData;

  JsonNode _metricsRoot;
  std::string _gameId;
  JsonNode _events;
  JsonNode _metrics;
  std::vector<std::unique_ptr<AnalyticsTracker>> _trackers;

  VELTO_REFLECT(TrackingFacade, InitialisationObject)
};
