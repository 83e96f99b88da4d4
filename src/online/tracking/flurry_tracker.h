#pragma once

#include "online/tracking/analytics_tracker.h"

// The tracker for the Flurry service. It is not connected to it, and writes developer-tagged lines instead.
class FlurryTracker final : public AnalyticsTracker {
 public:
  using AnalyticsTracker::AnalyticsTracker;

  // For this store and build, from the document that "dataFile" names. Empty when there is none.
  const std::string& _pApiKey() const { return _apiKey; }
  bool _pFrozen() const override { return false; }
  void _pFrozen(bool) override {}

  void Init() override;
  void LogMetric(const std::string& name, const std::string& group, bool isTimer) override;
  void StopTimerMetric(const std::string& name) override;
  void LogCustomMetric(const std::string& name, const JsonNode& metric) override;
  void LogParameterMetric(const std::string& name, const Parameters& parameters) override;
  void LogProgress(const std::string& name) override;

 private:
  void Say(const std::string& message) const;
  void SayEach(const Parameters& parameters) const;

  std::string _apiKey;
};
