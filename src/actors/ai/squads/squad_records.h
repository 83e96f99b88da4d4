#pragma once

#include "actors/ai/actor_base.h"

// What a squad keeps about one of its members.
struct SquadMember {
  bool _pHasTarget() const { return _idActorTarget != ActorBase::NO_ID; }
  void Reset() { *this = {._waitingToKick = _waitingToKick}; }

  int _idActorMember = ActorBase::NO_ID;
  Handle<ActorBase> _memberActor{};
  int _idActorTarget = ActorBase::NO_ID;
  float _targetScore = 0;
  float _targetingStartTime = -1;  // game time
  bool _waitingToKick = false;     // it gives its target up at its next choice
};

// What a squad keeps about an actor that its members are after.
struct SquadTarget {
  void Reset() { *this = {}; }
  void IncrementNumTargeters() { ++_numTargeters; }
  void DecrementNumTargeters() {
    if (_numTargeters > 0) --_numTargeters;
  }

  int _idActor = ActorBase::NO_ID;
  Handle<ActorBase> _targetActor;
  int _numTargeters = 0;
};
