#include "presentation/pools/prefab_pool_base.h"

#include "platform/base/log.h"
#include "platform/engine/application.h"

using VeltoEngine::EInitializeType;

void PrefabPoolBase::Initialize() {
  if (_isInitialized) return;
  SetUp();
  _isInitialized = true;
}

void PrefabPoolBase::OnCreated() {
  if (_initType == EInitializeType::AWAKE) Initialize();
}

void PrefabPoolBase::OnFirstFrame() {
  if (_initType == EInitializeType::START) Initialize();
}

bool PrefabPoolBase::MayCreateOffline(std::string_view logTag, std::string_view settingOwner) const {
  if (Application::IsPlaying()) {
    Log::Error(Format("{}Offline create not allowed when playing", logTag), &Owner());
    return false;
  }
  if (!_isCreateOffline) Log::Error(Format("{}Offline create not allowed by {}", logTag, settingOwner), &Owner());
  return _isCreateOffline;
}
