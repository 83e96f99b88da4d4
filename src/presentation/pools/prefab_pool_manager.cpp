/*
 * Finds pools by name and passes requests for instances on to them. SetUp builds the pools, or
 * uses those stored with the scene, initializes each one, and then fills a dictionary keyed by the
 * hash of the name. An instance's own name is its way back to its pool when Destroy is given
 * nothing else.
 */
#include "presentation/pools/prefab_pool_manager.h"

#include "core/util/collection_utils.h"
#include "platform/base/log.h"
#include "platform/text/text_hash.h"

Handle<SceneObject> PrefabPoolManager::Instantiate(std::string_view poolName) {
  const Handle<PrefabPool> pool = FindPoolOrLog(poolName);
  const Handle<SceneObject> instance = pool ? pool->Instantiate() : nullptr;
  // Puts the pool's name back if the instance was renamed during an earlier loan, because Destroy
  // without a pool name relies on it.
  if (instance && instance->Name() != poolName) instance->SetName(std::string(poolName));
  return instance;
}

Handle<SceneObject> PrefabPoolManager::Instantiate(std::string_view poolName, Vector3 position, Quaternion rotation) {
  const Handle<SceneObject> instance = Instantiate(poolName);
  if (instance) instance->SetPose(position, rotation);
  return instance;
}

void PrefabPoolManager::Destroy(std::string_view poolName, Handle<SceneObject> instance) {
  if (!instance) return;
  // FindPoolOrLog stays silent on an empty name, so the error has to be logged here.
  if (poolName.empty()) return LogError("[PrefabPoolManager] Missing pool name");
  if (const Handle<PrefabPool> pool = FindPoolOrLog(poolName)) pool->FreeInstance(instance);
}

void PrefabPoolManager::Destroy(Handle<SceneObject> instance) {
  if (!instance) return;
  if (instance->Name().empty()) return Log::Error("[PrefabPoolManager] Instance unnamed", instance.Get());
  Destroy(instance->Name(), instance);
}

bool PrefabPoolManager::CanReuseInstances(std::string_view poolName) const {
  const Handle<PrefabPool> pool = FindPoolOrLog(poolName);
  return pool && pool->_pCanReuseInstances();
}

bool PrefabPoolManager::OfflineCreatePools() {
  if (!MayCreateOffline("[PrefabPoolManager] Offline create not allowed when playing",
                        "[PrefabPoolManager] Offline create not allowed by manager"))
    return false;
  // The pools must exist before they can be asked for instances. Each has copied _isCreateOffline
  // from this manager, which is what lets its own offline creation pass.
  CreatePools(true);
  for (const PrefabPoolInfo& info : _pools) {
    if (info._pool) info._pool->OfflineCreateInstances();
  }
  return true;
}

void PrefabPoolManager::SetUp() {
  if (!_isCreateOffline) CreatePools(false);
  for (const PrefabPoolInfo& info : _pools) {
    // Pools made by CreatePool are set to MANUAL and wait for this call. For a pool that is
    // already initialized it does nothing.
    if (info._pool) info._pool->Initialize();
  }
  RefreshDict();
}

void PrefabPoolManager::CreatePools(bool isOffline) {
  // Old pools go first, because the loop below overwrites the handles through which they are
  // reached.
  DestroyPools(isOffline);
  for (size_t i = 0; i < _pools.size(); ++i) {
    if (_pools[i]._name.empty()) {
      LogError(Format("[PrefabPoolManager] Pool {} unnamed", i));
    } else {
      _pools[i]._pool = CreatePool(_pools[i]);
    }
  }
}

PrefabPool& PrefabPoolManager::CreatePool(const PrefabPoolInfo& info) {
  SceneObject& object = SceneObject::Create(Format("{}{}", POOL_NAME_PREFIX, info._name), Owner());
  return object.AddComponent<PrefabPool>([&](PrefabPool& pool) {
    // This must be in place before the pool's OnCreated runs. The default, AWAKE, would make the
    // pool set itself up there instead of waiting for the manager.
    pool._initType = VeltoEngine::EInitializeType::MANUAL;
    pool._prefabs = info._prefabs;
    pool._isShuffleInstances = info._prefabs.size() > 1;
    pool._instanceName = info._name;
    pool._isCreateOffline = _isCreateOffline;
    pool._onInstantiateFailed = info._onInstantiateFailed;
  });
}

void PrefabPoolManager::DestroyPools(bool isImmediate) {
  for (const PrefabPoolInfo& info : _pools) {
    if (info._pool) isImmediate ? info._pool->Owner().DestroyNow() : info._pool->Owner().Destroy();
  }
}

void PrefabPoolManager::RefreshDict() {
  // Unnamed entries keep their places, which the reasons quote, but are not reported again.
  bool isNamed = false;
  Utils::DictionaryAdd(
      _prefabPoolDict, true, static_cast<int>(_pools.size()),
      [&](int i) {
        // The later callbacks read the flag set here, so they depend on the key being asked for
        // before the value of the same entry is judged.
        isNamed = !_pools[i]._name.empty();
        return Text::Hash(_pools[i]._name);
      },
      [&](int i) { return _pools[i]._pool; }, [&](Handle<PrefabPool> pool) { return isNamed && pool; },
      [&](const std::string& reason) {
        if (isNamed) LogError("[PrefabPoolManager] RefreshDict: " + reason);
      });
}

Handle<PrefabPool> PrefabPoolManager::GetPrefabPool(int32_t nameHash) const {
  // The dictionary is filled only at the end of SetUp. Until then the list itself is searched, and
  // the first entry with a matching hash decides, even if its pool is null.
  if (_isInitialized) {
    const auto found = _prefabPoolDict.find(nameHash);
    return found == _prefabPoolDict.end() ? nullptr : found->second;
  }
  for (const PrefabPoolInfo& info : _pools) {
    if (Text::Hash(info._name) == nameHash) return info._pool;
  }
  return nullptr;
}

Handle<PrefabPool> PrefabPoolManager::FindPoolOrLog(std::string_view poolName) const {
  if (poolName.empty()) return nullptr;
  const Handle<PrefabPool> pool = GetPrefabPool(Text::Hash(poolName));
  if (!pool) LogError(Format("[PrefabPoolManager] Failed to find pool: {}", poolName));
  return pool;
}

void PrefabPoolManager::LogError(std::string_view text) const { Log::Error(text, &Owner()); }
