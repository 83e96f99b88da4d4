/*
 * Makes the advert facade and the Tapjoy component known to reflection.
 */
#include "online/ads/ads_types.h"

#include "online/ads/ad_facade.h"
#include "online/ads/tapjoy_manager.h"
#include "platform/reflect/type_of.h"

void RegisterAdsTypes() { Types::Register<AdFacade, TapjoyManager>(); }
