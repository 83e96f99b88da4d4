#pragma once

#include "online/tracking/analytics_tracker.h"

// Reports to the game-tracking object of the hosting web page, where there is one. Each Init starts a new game there.
class RundmarkTracker final : public AnalyticsTracker {
 public:
  using AnalyticsTracker::AnalyticsTracker;

  void Init() override;
  void LogEvent(const std::string& eventItem) override;
  void LogProgress(const std::string& name) override;
  void EndSession() override;

 private:
  std::vector<std::string> _allEvents;
};
