#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/handle.h"

class BehaveBase;
class BrainActorBase;

// Lends behaviours to every brain of the run, so that pushing and popping make no new objects in steady play.
class BehavePool {
 public:
  static BehavePool& _pInstance();

  // A free instance, or else a new one from the brain's factory. Null when that does not know the id.
  std::shared_ptr<BehaveBase> GetBehaviour(int behaviour, BrainActorBase& ownerBrain);
  // Whether a free instance is waiting.
  bool FindExistingBehaviour(int behaviour) { return FindFree(behaviour) != nullptr; }
  // Shuts the instance down. One that was not lent from here is ignored.
  void FreeBehaviour(int behaviour, int idBehave);
  // Instances that are on a stack live on until they are popped.
  void ClearBehavePool() { _behaves.clear(); }

 private:
  struct BehaveData {
    bool _inUse = false;
    std::shared_ptr<BehaveBase> _behaveInstance;
  };

  BehaveData* FindFree(int behaviour);

  std::unordered_map<int, std::vector<BehaveData>> _behaves;
};
