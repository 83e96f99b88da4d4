/*
 * Keeps behaviours in lists by id and lends them out. GetBehaviour takes a free entry or has the
 * brain's factory make one, then marks it as used and gives it the brain; FreeBehaviour undoes
 * both, finding the entry by its instance id.
 */
#include "actors/ai/brain/behave_pool.h"

#include "actors/ai/brain/behave_base.h"
#include "actors/ai/brain/brain_actor_base.h"
#include "platform/base/log.h"
#include "platform/base/run_local.h"

BehavePool& BehavePool::_pInstance() {
  static RunLocal<BehavePool> pool;
  return *pool;
}

std::shared_ptr<BehaveBase> BehavePool::GetBehaviour(int behaviour, BrainActorBase& ownerBrain) {
  // USE_DEFAULT stands for no behaviour, so it ends here without the factory's error.
  if (behaviour == EBehaviourCore::USE_DEFAULT) return nullptr;
  BehaveData* entry = FindFree(behaviour);
  if (!entry) {
    std::shared_ptr<BehaveBase> created = ownerBrain.CreateBehaviour(behaviour);
    if (!created) {
      Log::Warning("BehavePool::GetBehaviour - SETUP ISSUE behave failed to be created");
      return nullptr;
    }
    entry = &_behaves[behaviour].emplace_back(BehaveData{._behaveInstance = std::move(created)});
  }
  entry->_inUse = true;
  entry->_behaveInstance->_pOwnerBrain(ownerBrain);
  return entry->_behaveInstance;
}

void BehavePool::FreeBehaviour(int behaviour, int idBehave) {
  for (BehaveData& entry : _behaves[behaviour]) {
    if (!entry._inUse || entry._behaveInstance->_pIdBehave() != idBehave) continue;
    entry._inUse = false;
    // OnShutdown may push a behaviour and so grow this list and move its entries, hence the
    // separate share and the return that touches the entry no more.
    return std::shared_ptr(entry._behaveInstance)->Shutdown();
  }
}

BehavePool::BehaveData* BehavePool::FindFree(int behaviour) {
  for (BehaveData& entry : _behaves[behaviour]) {
    // One that was handed back and then pushed again as an object has a brain.
    if (!entry._inUse && !entry._behaveInstance->_pOwnerBrain()) return &entry;
  }
  return nullptr;
}
