#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "save/achievements/statistics.h"

namespace VeltoEngine {

class AchievementTriggerableBase : public Component {
 public:
  virtual void Trigger() {}

  VELTO_REFLECT(AchievementTriggerableBase, Component, Trigger)
};

// Changes statistics of the current AchievementSystem as the scene describes. With no system it does nothing.
class AchievementTrigger : public AchievementTriggerableBase {
 public:
  struct AchievementTriggerData {
    enum class TRIGGER_RULE { SET, INCREMENT, DECREMENT };
    VELTO_NESTED_ENUM(TRIGGER_RULE, SET, INCREMENT, DECREMENT)

    std::string statisticName;
    bool boolVal = false;
    float floatVal = 0;
    int32_t intVal = 0;
    std::string stringVal;
    TRIGGER_RULE rule = TRIGGER_RULE::SET;
    Statistics::STAT_TYPE statType = StatType::BOOLEAN;

    VELTO_RECORD(AchievementTriggerData, statisticName, boolVal, floatVal, intVal, stringVal, rule, statType)
  };

  void Trigger() override;

  std::vector<AchievementTriggerData> triggerData;
  bool test = false;  // fires it once

 protected:
  void Tick() override;

 private:
  // An increment sets a boolean only while it is false, and a decrement only while it is true.
  static void HandleBool(Statistics& stats, const AchievementTriggerData& data);
  static void HandleInt(Statistics& stats, const AchievementTriggerData& data);
  static void HandleFloat(Statistics& stats, const AchievementTriggerData& data);
  // An increment appends, and a decrement sets.
  static void HandleString(Statistics& stats, const AchievementTriggerData& data);

  VELTO_REFLECT(AchievementTrigger, AchievementTriggerableBase, triggerData, test)
};

}  // namespace VeltoEngine
