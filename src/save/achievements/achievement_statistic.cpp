/*
 * Passes the name of a changed statistic to the current AchievementSystem, if any.
 */
#include "save/achievements/achievement_statistic.h"

#include "save/achievements/achievement_system.h"

namespace VeltoEngine {

void AchievementStatistic::OnChange() const {
  if (const auto system = AchievementSystem::Instance()) system->OnStatChanged(statisticName);
}

}  // namespace VeltoEngine
