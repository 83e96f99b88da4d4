/*
 * Declares a tracker that is ready as soon as it is constructed.
 */
#pragma once

#include "online/tracking/analytics_tracker.h"

// Writes the metrics to the log: in development builds, or with "logInRelease".
class DebugTracker final : public AnalyticsTracker {
 public:
  // The class is final, so this virtual call reaches its own Init. The members already have their
  // defaults by then, and the flag that Init reads is kept.
  explicit DebugTracker(JsonNode root) : AnalyticsTracker(std::move(root)) { Init(); }

  using AnalyticsTracker::_pFrozen;
  // Overriding the setter alone would hide the getter of the same name, hence the
  // using-declaration above.
  void _pFrozen(bool isFrozen) override;

  void Init() override;
  void LogMetric(const std::string& name, const std::string& group, bool isTimer) override;
  void LogLevelMetric(const JsonNode& metric, LevelMetric type, double value) override;
  void LogCustomMetric(const std::string& name, const JsonNode& metric) override;
  void LogParameterMetric(const std::string& name, const Parameters& parameters) override;

 private:
  void LogLevelEvent(const JsonNode& metric, const std::string& level) const;
  void LogLevelValue(const JsonNode& metric, const std::string& level, LevelMetric type, double value) const;
  void Say(const std::string& message) const;
  void Warn(const std::string& message) const;

  bool _logInRelease = false;
};
