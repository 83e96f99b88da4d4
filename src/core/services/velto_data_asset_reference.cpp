/*
 * Moves the asset list out of the serving instance, and drops the cached list when that instance
 * is destroyed.
 */
#include "core/services/velto_data_asset_reference.h"

VeltoDataAssetReference::Assets VeltoDataAssetReference::GetAllDataAssets() {
  const Handle<VeltoDataAssetReference> instance = _pInstance();
  return instance ? std::exchange(instance->_dataAssets, {}) : Assets();
}

void VeltoDataAssetReference::OnDestroyed() {
  // A duplicate that is destroyed must leave the cache alone.
  if (IsServing()) _dataAssetsCache->reset();
  VeltoMonoSingleton::OnDestroyed();
}
