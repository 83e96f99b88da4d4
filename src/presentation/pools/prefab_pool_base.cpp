/*
 * Ties SetUp to creation, to the first frame or to an explicit Initialize call, and guards offline
 * creation.
 */
#include "presentation/pools/prefab_pool_base.h"

#include "platform/base/log.h"
#include "platform/engine/application.h"

using VeltoEngine::EInitializeType;

void PrefabPoolBase::Initialize() {
  if (_isInitialized) return;
  SetUp();
  // Set last, so code that runs inside SetUp still sees the pool as not initialized.
  _isInitialized = true;
}

void PrefabPoolBase::OnCreated() {
  if (_initType == EInitializeType::AWAKE) Initialize();
}

void PrefabPoolBase::OnFirstFrame() {
  if (_initType == EInitializeType::START) Initialize();
}

bool PrefabPoolBase::MayCreateOffline(std::string_view whilePlaying, std::string_view notAllowed) const {
  if (Application::IsPlaying()) {
    Log::Error(whilePlaying, &Owner());
    return false;
  }
  if (!_isCreateOffline) Log::Error(notAllowed, &Owner());
  return _isCreateOffline;
}
