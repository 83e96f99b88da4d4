/*
 * Declares the registration step that RegisterOnlineTypes runs for leaderboards.
 */
#pragma once

void RegisterLeaderboardsTypes();
