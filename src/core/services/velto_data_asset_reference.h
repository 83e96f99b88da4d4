#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "platform/content/asset.h"

// The scene's list of the assets that serve as singletons.
class VeltoDataAssetReference : public VeltoMonoSingleton<VeltoDataAssetReference> {
 public:
  using Assets = std::vector<std::shared_ptr<Asset>>;

  // The first that is a T, or null.
  template <class T>
  static std::shared_ptr<T> GetDataAsset() {
    if (!*_dataAssetsCache) *_dataAssetsCache = GetAllDataAssets();
    for (const std::shared_ptr<Asset>& asset : **_dataAssetsCache) {
      if (auto match = std::dynamic_pointer_cast<T>(asset)) return match;
    }
    return nullptr;
  }

  // Takes the list away from the serving instance, so it is to be had only once.
  static Assets GetAllDataAssets();

  Assets _dataAssets;

 protected:
  void OnDestroyed() override;

 private:
  static inline RunLocal<std::optional<Assets>> _dataAssetsCache;

  VELTO_REFLECT(VeltoDataAssetReference, VeltoMonoSingleton, _dataAssets)
};
