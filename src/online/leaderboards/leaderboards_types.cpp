/*
 * Makes the leaderboard facade and LeaderboardFacade_ZIMFAL known to the reflection system.
 */
#include "online/leaderboards/leaderboards_types.h"

#include "online/leaderboards/leaderboard_facade.h"
#include "platform/reflect/type_of.h"

void RegisterLeaderboardsTypes() { Types::Register<LeaderboardFacade, LeaderboardFacade_ZIMFAL>(); }
