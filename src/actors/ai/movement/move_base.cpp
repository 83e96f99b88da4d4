/*
 * Records the links between moves and whether each one is playing, and passes the three kinds of
 * update on to hooks for subclasses. A move that is not playing still gets Update, as a wait for
 * its turn, but no fixed or late updates.
 */
#include "actors/ai/movement/move_base.h"

#include <algorithm>

#include "actors/ai/actor_base.h"
#include "actors/ai/movement/movement_system_base.h"
#include "core/util/collection_extensions.h"
#include "platform/time/time.h"

MoveBase::MoveBase(MovementSystemBase* movementSystem)
    : _actorOwner(movementSystem ? movementSystem->_pActorOwner() : nullptr), _movementSystem(movementSystem) {}

bool MoveBase::_pHasOwnerValid() const { return _actorOwner && _actorOwner->_pIsAlive(); }
bool MoveBase::_pHasAnimatorValid() const { return _movementSystem && _movementSystem->_pHasAnimatorValid(); }
Handle<Animator> MoveBase::_pAnimator() const { return _movementSystem ? _movementSystem->_pAnimatorOwner() : nullptr; }

void MoveBase::_pMoveNext(MoveBase* move) {
  if (!move || CollectionExtensions::Contains(_movesNext, move)) return;
  _movesNext.push_back(move);
  // The back link is what ShouldStart reads; without it the next move would never be ready by
  // default.
  move->_pMovePrevious(this);
}

void MoveBase::_pMovePrevious(MoveBase* move) {
  if (move && !CollectionExtensions::Contains(_movesPrevious, move)) _movesPrevious.push_back(move);
}

bool MoveBase::ShouldStart() const {
  // Completion counts only while the earlier move is still playing, so this must be asked before
  // that move is finished.
  return std::ranges::any_of(_movesPrevious,
                             [](const MoveBase* move) { return move->_isPlaying && move->_pHasCompleted(); });
}

bool MoveBase::Start() {
  _timeSinceStart = 0;
  _isPlaying = _firstUpdatePlaying = true;
  return true;
}

void MoveBase::Abort() {
  if (_pCanAbort()) OnFinishAndAbort();
}

void MoveBase::Update() {
  if (!_isPlaying) return UpdateWaitingToStart();
  UpdatePlaying();
  // Cleared only after the hook, so an override sees it true through the whole first update.
  _firstUpdatePlaying = false;
}

void MoveBase::UpdatePlaying() { _timeSinceStart += Time::Delta(); }

void MoveBase::FixedUpdate() {
  if (_isPlaying) FixedUpdatePlaying();
}

void MoveBase::LateUpdate() {
  if (_isPlaying) LateUpdatePlaying();
}
