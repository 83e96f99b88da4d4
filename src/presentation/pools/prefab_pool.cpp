/*
 * Makes instances of the listed templates and lends them out through an ObjectPool. SetUp creates
 * them, or with offline creation relies on those already in _instances, and then passes that list
 * to the pool. Lending activates an instance and freeing deactivates it.
 */
#include "presentation/pools/prefab_pool.h"

#include "core/util/collection_utils.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

Handle<SceneObject> PrefabPool::Instantiate() {
  const Handle<SceneObject> instance = AllocateInstance();
  return instance || !_pCanReuseInstances() ? instance : ReallocateOldestInstance();
}

Handle<SceneObject> PrefabPool::Instantiate(Vector3 position, Quaternion rotation) {
  const Handle<SceneObject> instance = Instantiate();
  if (instance) instance->SetPose(position, rotation);
  return instance;
}

void PrefabPool::FreeInstance(Handle<SceneObject> instance) {
  if (!instance) return;
  instance->SetActive(false);
  if (_instancePool) _instancePool->Free(instance);
}

bool PrefabPool::OfflineCreateInstances() {
  if (!MayCreateOffline(_pLogTag() + "Offline create not allowed when playing",
                        _pLogTag() + "Offline create not allowed by facade")) {
    return false;
  }
  CreateInstances();
  return true;
}

void PrefabPool::SetUp() {
  if (!_isCreateOffline) CreateInstances();
  PoolInstances();
}

void PrefabPool::CreateInstances() {
  _instances.clear();
  for (size_t i = 0; i < _prefabs.size(); ++i) {
    const PrefabInfo& entry = _prefabs[i];
    for (int made = 0; made < entry._count && entry._prefab; ++made) AddInstanceOf(*entry._prefab, i);
  }
  // Unshuffled, entries with counts 2 and 1 lie in the list as A, A, B, so instances of one
  // template stay together.
  if (_isShuffleInstances) Utils::Shuffle(_instances);
}

void PrefabPool::AddInstanceOf(SceneObject& prefab, size_t entryIndex) {
  Handle<SceneObject> instance;
  Guarded(&Owner(), [&] { instance = ::Instantiate(prefab); });
  // A failed instance is skipped and the loop goes on, so the pool can end up smaller than the
  // counts add up to.
  if (!instance) {
    return Log::Warning(
        Format("{}Failed to instantiate instance {} from prefab '{}'", _pLogTag(), entryIndex, prefab.Name()),
        &Owner());
  }
  instance->SetParent(Owner());
  if (!_instanceName.empty()) instance->SetName(_instanceName);
  instance->SetActive(false);
  _instances.push_back(instance);
}

void PrefabPool::PoolInstances() {
  // The factory hands out _instances one by one without a bounds check. It must be called no more
  // often than the size given here.
  _instancePool.emplace(static_cast<int>(_instances.size()),
                        [this, next = size_t{0}]() mutable { return _instances[next++]; });
}

Handle<SceneObject> PrefabPool::AllocateInstance() {
  if (!_isInitialized) {
    Log::Error(_pLogTag() + "Not initialized", &Owner());
    return nullptr;
  }
  // A destroyed instance stays on the active list, out of the way.
  while (_instancePool->_numFree() > 0) {
    if (const Handle<SceneObject> instance = _instancePool->Allocate()) {
      instance->SetActive(true);
      return instance;
    }
  }
  return nullptr;
}

Handle<SceneObject> PrefabPool::ReallocateOldestInstance() {
  // A destroyed instance goes back to the active list when AllocateInstance skips it, so the
  // active count would not fall. Fixing the number of rounds beforehand tries each loan once and
  // ends the loop even if all are gone.
  for (int left = _isInitialized ? _instancePool->_numActive() : 0; left > 0; --left) {
    _instancePool->FreeOldest(1);
    if (const Handle<SceneObject> instance = AllocateInstance()) return instance;
  }
  return nullptr;
}
