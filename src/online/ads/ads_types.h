/*
 * Declares the single call that registers the advert types for reflection.
 */
#pragma once

void RegisterAdsTypes();
