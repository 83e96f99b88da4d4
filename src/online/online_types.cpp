/*
 * Registers the types of the online areas, and those of the saves, by calling the function of each
 * area in turn, so start-up code needs just this one call.
 */
#include "online/online_types.h"

#include "online/ads/ads_types.h"
#include "online/content/content_types.h"
#include "online/database/database_types.h"
#include "online/gameservices/gameservices_types.h"
#include "online/leaderboards/leaderboards_types.h"
#include "online/preview/preview_types.h"
#include "online/time/time_types.h"
#include "online/tracking/tracking_types.h"
#include "save/save_types.h"

void RegisterOnlineTypes() {
  RegisterSaveTypes();
  RegisterContentTypes();
  RegisterPreviewTypes();
  RegisterTimeTypes();
  RegisterTrackingTypes();
  RegisterDatabaseTypes();
  RegisterLeaderboardsTypes();
  RegisterGameServicesTypes();
  RegisterAdsTypes();
}
