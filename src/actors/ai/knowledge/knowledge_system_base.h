#pragma once

#include <vector>

#include "actors/ai/knowledge/knowledge.h"
#include "platform/base/handle.h"
#include "platform/base/run_local.h"

class ActorBase;
class BrainActorBase;
class JsonNode;

namespace KnowledgeSystem {

// Finds the hostile actors that its actor can sense, ranks them by threat and gives the brain, which owns it, its best
// target. Searching and scoring are costly, so each runs on a timer that starts at a random phase.
class KnowledgeSystemBase {
 public:
  static constexpr float INFINITE = -1;
  static constexpr size_t MEM_POOL_SIZE_INITIAL = 20;
  static constexpr float ITERATION_TIME_FIND_KNOWLEDGE = 1.5f;
  static constexpr float ITERATION_TIME_UPDATE_KNOWLEDGE = 0.65f;
  static constexpr float RANGE_SIGHT_DEFAULT = INFINITE;
  static constexpr float TIME_MEMORY_DEFAULT = INFINITE;

  virtual ~KnowledgeSystemBase() = default;

  static int GetNewKnowledgeId() { return (*_nextKnowledgeId)++; }

  // The data is for subclasses.
  virtual void Initialise(Handle<ActorBase> actorOwner, Handle<BrainActorBase> brainOwner, const JsonNode& data);
  virtual void Update();
  virtual void ClearAllKnowledge();
  // The system is not used afterwards.
  virtual void Shutdown();

  // Null when the actor is not known.
  Knowledge* GetExistingKnowledge(int idActorTarget) const;
  // A free record, which stays free until it is filled in and passed to AddKnowledge.
  Knowledge& GetOrCreateNewKnowledge();
  void AddKnowledge(const Knowledge& knowledge);
  // What is not known is ignored.
  void RemoveKnowledge(int index);
  void RemoveKnowledge(const Knowledge& knowledge);

 protected:
  virtual void FindNewKnowledge();
  virtual void UpdateExistingKnowledge();
  virtual void ScoreKnowledge(Knowledge& knowledge);
  virtual void IssueBestThreat();

  float _sightRangeSqrd = RANGE_SIGHT_DEFAULT;
  float _memoryTime = TIME_MEMORY_DEFAULT;
  float _timeUpdateKnowledgePeriod = ITERATION_TIME_UPDATE_KNOWLEDGE;
  float _timeFindKnowledgePeriod = ITERATION_TIME_FIND_KNOWLEDGE;
  Handle<ActorBase> _actorOwner;
  Handle<BrainActorBase> _brainOwner;
  KnowledgeList _knowledge;  // the greatest threat first

 private:
  void AddFreeRecord();
  bool IsHostile(const ActorBase& actor) const;
  void TrySense(const ActorBase& actor);
  // Both say whether the record is worth keeping.
  static bool Age(Knowledge& knowledge, const ActorBase& target);
  bool Refresh(Knowledge& knowledge, const ActorBase& target);

  static inline RunLocal<int> _nextKnowledgeId;

  float _timerUpdateKnowledge = 0;
  float _timerFindKnowledge = 0;
  KnowledgeList _knowledgeUnused;
  std::vector<int> _idsToSearch;  // kept for its capacity
};

}  // namespace KnowledgeSystem
