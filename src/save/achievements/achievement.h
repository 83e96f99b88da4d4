#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/time/date_time.h"
#include "save/achievements/statistics.h"

namespace VeltoEngine {

struct AchievementMetaData {
  std::string key;
  std::string data;

  VELTO_RECORD(AchievementMetaData, key, data)
};

struct AchievementCategory {
  std::string categoryName;

  VELTO_RECORD(AchievementCategory, categoryName)
};

// Something to be earned, which completes when its rule pairs hold. The AchievementSystem owns it.
class Achievement {
 public:
  static constexpr char _cInvalidString[] = "INVALID";

  Achievement() = default;
  explicit Achievement(std::string name) : achievementName(std::move(name)) {}

  // Has the current system judge it again.
  void NotifyOfChange(const std::string& statName);
  void MarkAsComplete();
  // In local time. The start of year 1 when the stamp is empty or damaged.
  DateTime GetCompletedTimestamp() const;
  // "INVALID" for an unknown key.
  std::string GetMetaString(const std::string& name);

  std::string achievementName;
  std::vector<StatisticRulePair> rulePairs;
  bool completed = false;
  // The ticks of a moment in UTC, with the top bit set to say that it is to be shown in local time: a negative number.
  std::string completedTimeStamp;
  std::optional<std::string> category;
  std::vector<AchievementMetaData> metadata;

 private:
  std::unordered_map<std::string, std::string> _metaDataLookup;

  VELTO_RECORD(Achievement, achievementName, rulePairs, completed, completedTimeStamp, category, metadata)
};

}  // namespace VeltoEngine
