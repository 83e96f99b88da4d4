/*
 * Keeps each decoy listed from its creation to its destruction, and numbers it separately from its
 * actor id.
 */
#include "actors/ai/actor_dummy_target.h"

void ActorDummyTarget::OnCreated() {
  ActorBase::OnCreated();
  _dummyTargets->emplace_back(this);
  _idDummyTarget = (*_nextIdDummyTarget)++;
}

void ActorDummyTarget::OnDestroyed() {
  ActorBase::OnDestroyed();
  std::erase(*_dummyTargets, Handle<ActorDummyTarget>(this));
}
