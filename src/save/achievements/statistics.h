#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "save/achievements/achievement_statistic.h"

namespace VeltoEngine {

enum class StatType { BOOLEAN, INTEGER, FLOAT, STRING };
VELTO_ENUM(StatType, BOOLEAN, INTEGER, FLOAT, STRING)

// One condition of an achievement: statistic A compared with statistic B.
struct StatisticRulePair {
  // The last is never met by itself: it names the target for the sum of the achievement's other pairs.
  enum class RULE {
    EQUAL,
    NOTEQUAL,
    GREATER_THAN,
    LESS_THAN,
    GREATER_THAN_EQUALTO,
    LESS_THAN_EQUALTO,
    SUM_GREATER_EQUALTO
  };
  VELTO_NESTED_ENUM(RULE, EQUAL, NOTEQUAL, GREATER_THAN, LESS_THAN, GREATER_THAN_EQUALTO, LESS_THAN_EQUALTO,
                    SUM_GREATER_EQUALTO)

  StatType valAType = StatType::BOOLEAN;
  std::string valAName;
  RULE rule = RULE::EQUAL;
  StatType valBType = StatType::BOOLEAN;
  std::string valBName;

  VELTO_RECORD(StatisticRulePair, valAType, valAName, rule, valBType, valBName)
};

// The statistics of an AchievementSystem, set and read by name. A name that is unknown, or is of another kind than the
// call, gives a warning and a neutral value.
class Statistics {
 public:
  using STAT_TYPE = StatType;
  using RULE = StatisticRulePair::RULE;

  // Indexes the lists, as the first use does. Of two namesakes, the later one counts.
  void Initialise();

  bool HasStat(const std::string& name) { return GetStatType(name).has_value(); }
  std::optional<STAT_TYPE> GetStatType(const std::string& name);

  void SetStatBoolean(const std::string& name, bool newValue);
  void SetStatInteger(const std::string& name, int32_t newValue);
  void SetStatFloat(const std::string& name, float newValue);
  void SetStatString(const std::string& name, std::string newValue);
  // Wraps round at the ends of the range.
  void IncrementStatInteger(const std::string& name, int32_t amount);

  bool GetStatBoolean(const std::string& name);
  int32_t GetStatInteger(const std::string& name);
  float GetStatFloat(const std::string& name);
  std::optional<std::string> GetStatString(const std::string& name);

  // A boolean counts as 1 or 0, and a text as 0.
  float GetAsNumber(STAT_TYPE type, const std::string& name);
  float GetSumValue(const StatisticRulePair& pair) { return GetAsNumber(pair.valAType, pair.valAName); }
  // Statistics of different kinds are compared as texts, so 10 is less than "9".
  bool HasStatRuleBeenMet(const StatisticRulePair& pair);

  // Booleans have no order. Texts are ordered by code point, so that a rule means the same on every device.
  static bool EvaluateBool(bool a, bool b, RULE rule);
  static bool EvaluateInt(int32_t a, int32_t b, RULE rule);
  static bool EvaluateFloat(float a, float b, RULE rule);
  static bool EvaluateString(const std::optional<std::string>& a, const std::optional<std::string>& b, RULE rule);

  // While it is set, changes reach no achievement and no listener.
  bool _pLoadingStats() const { return _loadingData; }
  void _pLoadingStats(bool isLoading) { _loadingData = isLoading; }

  std::vector<AchievementStatisticBoolean> booleans;
  std::vector<AchievementStatisticFloat> floats;
  std::vector<AchievementStatisticInteger> integers;
  std::vector<AchievementStatisticString> strings;

 private:
  template <class Statistic>
  Statistic* Find(std::vector<Statistic>& list, STAT_TYPE type, const std::string& name);
  std::optional<std::string> GetAsText(STAT_TYPE type, const std::string& name);

  std::unordered_map<std::string, size_t> _indexLookup;  // positions in the list of that kind
  std::unordered_map<std::string, STAT_TYPE> _statTypeLookup;
  bool _loadingData = false;

  VELTO_RECORD(Statistics, booleans, floats, integers, strings)
};

}  // namespace VeltoEngine
