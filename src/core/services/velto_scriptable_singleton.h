#pragma once

#include "core/services/velto_data_asset_reference.h"
#include "platform/base/log.h"

// The base of an asset T of which one instance serves the run: the first in the VeltoDataAssetReference, else a blank.
template <class T>
class VeltoScriptableSingleton : public Asset {
 public:
  static bool _pExists() { return *_instance != nullptr; }

  static Handle<T> _pInstance() {
    if (!*_instance) {
      *_instance = FindOrCreate();
      static_cast<VeltoScriptableSingleton&>(**_instance).Initialise();
    }
    return _instance->get();
  }

 protected:
  virtual void Initialise() {}

 private:
  static std::shared_ptr<T> FindOrCreate() {
    if (auto listed = VeltoDataAssetReference::GetDataAsset<T>()) return listed;
    Log::Warning(
        Format("VeltoScriptableSingleton instance of type [{}] couldn't be found. Does it exist? Has it been added to "
               "the VeltoDataAssetReference?",
               FullTypeName(typeid(T))));
    return std::make_shared<T>();
  }

  static inline RunLocal<std::shared_ptr<T>> _instance;

  VELTO_REFLECT(VeltoScriptableSingleton, Asset)
};
