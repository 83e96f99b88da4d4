#pragma once

#include <vector>

#include "actors/ai/actor_base.h"

// The value is added to a decoy's threat.
enum class ePriority { LOW = -200, MEDIUM = 0, HIGH = 200 };
VELTO_ENUM(ePriority, LOW, MEDIUM, HIGH)

// A decoy: an actor without health that is alive while its object is active. It makes no brain either, and the search
// for threats passes over whatever has none.
class ActorDummyTarget : public ActorBase {
 public:
  static const std::vector<Handle<ActorDummyTarget>>& _pListDummyTargets() { return *_dummyTargets; }
  // By the actor's id, not the decoy's.
  static Handle<ActorDummyTarget> FindActorDummyTarget(int idActor) {
    return FindActor(idActor).As<ActorDummyTarget>();
  }
  static bool DoesActorIdBelongToDummyTarget(int idActor) { return static_cast<bool>(FindActorDummyTarget(idActor)); }

  int _pIdDummyTarget() const { return _idDummyTarget; }
  float _pEffectiveRange() const { return _effectiveRange; }
  ePriority _pPriority() const { return _priority; }
  int _pPriorityScore() const { return static_cast<int>(_priority); }
  bool _pIsAlive() const override { return Owner().IsActive(); }
  bool _pIsTargetable() const override { return true; }

  void Initialise() override {}

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void FixedTick() override {}

 private:
  static inline RunLocal<int> _nextIdDummyTarget;
  static inline RunLocal<std::vector<Handle<ActorDummyTarget>>> _dummyTargets;

  int _idDummyTarget = 0;
  float _effectiveRange = 100;  // from further away it is neither sensed nor remembered
  ePriority _priority = ePriority::MEDIUM;

  VELTO_REFLECT(ActorDummyTarget, ActorBase, _effectiveRange, _priority)
};
