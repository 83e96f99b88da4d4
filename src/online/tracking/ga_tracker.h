#pragma once

#include <initializer_list>

#include "online/tracking/analytics_tracker.h"

// Pushes page views and events to the Google Analytics queue of the hosting web page, where there is one.
class GaTracker final : public AnalyticsTracker {
 public:
  static constexpr char JSON_PAGEVIEW[] = "pageview";

  explicit GaTracker(JsonNode root) : AnalyticsTracker(std::move(root)) { Init(); }

  bool _pFrozen() const override { return false; }
  void _pFrozen(bool) override {}

  void LogMetric(const std::string& name, const std::string& group, bool isTimer) override;
  void LogCustomMetric(const std::string& name, const JsonNode& metric) override;
  void LogParameterMetric(const std::string& name, const Parameters& parameters) override;

 private:
  void Push(std::initializer_list<std::string_view> command) const;
};
