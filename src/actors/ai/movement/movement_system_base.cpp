/*
 * Picks which move runs and passes control along its chain. Update takes one branch per call: it
 * runs the active chain, or starts a queued move, or else updates the chain starts and lets the
 * most important ready one begin. These steps share _moveActive, which a move's own update may
 * change, so it is tested again after such calls. With a dead owner, Update does nothing and an
 * active move stays active.
 */
#include "actors/ai/movement/movement_system_base.h"

#include <limits>

#include "actors/ai/actor_base.h"
#include "core/data/global_defines.h"
#include "core/util/collection_extensions.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

using GameDefines::GlobalDefines::ANIM_LAYERINDEX_BASE;
using GameDefines::GlobalDefines::INVALID_UID;

namespace {

// Keeps the first candidate of the greatest priority. The lowest priority that there is never wins.
template <class T>
struct BestChoice {
  void Offer(T candidate, int32_t candidatePriority) {
    // Offers of 3, 7 and 7 keep the second: 3 beats the minimum, 7 beats 3, and the last 7 only
    // equals it.
    if (candidatePriority <= priority) return;
    choice = candidate;
    priority = candidatePriority;
  }

  std::optional<T> choice;
  int32_t priority = std::numeric_limits<int32_t>::min();
};

}  // namespace

uint32_t MovementSystemBase::_pCurrentMoveHash() const { return _moveActive ? _moveActive->_pHashId() : INVALID_UID; }

bool MovementSystemBase::HasLivingOwner() const { return _actorOwner && _actorOwner->_pIsAlive(); }

void MovementSystemBase::Update() {
  if (!HasLivingOwner()) return;
  if (_moveActive) return UpdateCurrentChain();
  if (_pHasQueuedMoves()) return FindAndStartQueuedMove();
  UpdateChainStarts();
  CheckShouldStarts();
}

void MovementSystemBase::FixedUpdate() {
  if (_moveActive && HasLivingOwner()) _moveActive->FixedUpdate();
}

void MovementSystemBase::LateUpdate() {
  if (_moveActive && HasLivingOwner()) _moveActive->LateUpdate();
}

bool MovementSystemBase::StartMoveChain(uint32_t hash) {
  if (!_moveChains.Contains(hash)) {
    Log::Warning(Format("MovementSystemBase::StartMove - Move requested not present in dictionary. Move: {}",
                        GetMoveNameFromHash(hash)));
    return false;
  }
  MoveBase* move = _moveChains[hash];
  if (!move) {
    Log::Warning(Format("MovementSystemBase::StartMove - Move requested has no chain antry. Move: {}",
                        GetMoveNameFromHash(hash)));
    // The empty entry goes, so a later request for it stops at the check above.
    _moveChains.Remove(hash);
    return false;
  }
  if (!move->Start()) return false;
  _moveActive = move;
  return true;
}

bool MovementSystemBase::PlayMove(uint32_t hash, bool abortCurrentIfPoss, bool queueOtherwise) {
  // Once the abort has succeeded the old move is gone, so if the new chain then fails to start,
  // the result is false and nothing is queued, even with queueOtherwise.
  if (!_moveActive || (abortCurrentIfPoss && AbortCurrentMove())) return StartMoveChain(hash);
  if (queueOtherwise) QueueMove(hash);
  return queueOtherwise;
}

void MovementSystemBase::QueueMove(uint32_t hash) {
  if (!CollectionExtensions::Contains(_moveQueue, hash)) _moveQueue.push_back(hash);
}

bool MovementSystemBase::AbortCurrentMove() {
  if (!_moveActive) return true;
  if (!_moveActive->_pCanAbort()) return false;
  _moveActive->Abort();
  _moveActive = nullptr;
  return true;
}

void MovementSystemBase::ForceStopAllMoves() {
  _moveQueue.clear();
  FinishActiveMove();
}

void MovementSystemBase::FinishActiveMove() {
  if (_moveActive) _moveActive->Finish();
  _moveActive = nullptr;
}

// Any move's update may stop the chain or start another, after which this one is none of our business.
void MovementSystemBase::UpdateCurrentChain() {
  MoveBase* const move = _moveActive;
  if (!move || !HasLivingOwner()) return;
  move->Update();

  BestChoice<MoveBase*> next;
  // Each candidate is updated while it waits, and the loop stops as soon as one of them changes
  // the active move.
  for (size_t i = 0; i < move->_pMovesNext().size() && _moveActive == move; ++i) {
    MoveBase* candidate = move->_pMovesNext()[i];
    candidate->Update();
    if (candidate->_pShouldStart()) next.Offer(candidate, candidate->_pPriority());
  }
  if (_moveActive != move) return;

  // A move with next moves ends only by handing over, even when it has completed.
  if (next.choice) {
    // The candidates had to be asked before this, because the default ShouldStart wants the
    // earlier move still playing.
    FinishActiveMove();
    _moveActive = *next.choice;
    _moveActive->Start();
  } else if (!move->_pHasMovesNext() && move->_pHasCompleted()) {
    FinishActiveMove();
  }
}

void MovementSystemBase::FindAndStartQueuedMove() {
  BestChoice<uint32_t> best;
  for (const uint32_t hash : _moveQueue) best.Offer(hash, GetMovePriority(hash));
  if (!best.choice) return;
  // Taken out before it starts, so a move that refuses or has no chain is dropped and not tried
  // again on every update.
  std::erase(_moveQueue, *best.choice);
  StartMoveChain(*best.choice);
}

void MovementSystemBase::UpdateChainStarts() {
  if (_moveActive || !HasLivingOwner()) return;
  // From a copy, since an update that asks for an empty chain removes it from the map.
  _startsToUpdate.clear();
  for (const auto& [hash, move] : _moveChains) {
    if (move) _startsToUpdate.push_back(move);
  }
  // The moves belong to _moves, so they outlive their map entries. The loop goes on even after one
  // of them has started a chain.
  for (MoveBase* move : _startsToUpdate) move->Update();
}

void MovementSystemBase::CheckShouldStarts() {
  // Tested again because an update in UpdateChainStarts may have started a chain or ended the
  // owner's life.
  if (_moveActive || !HasLivingOwner()) return;
  BestChoice<uint32_t> best;
  for (const auto& [hash, move] : _moveChains) {
    // The move's own hash is kept, not its key, so the chain must be entered under that hash to be
    // found.
    if (move && move->_pShouldStart()) best.Offer(move->_pHashId(), move->_pPriority());
  }
  if (best.choice && best.choice != INVALID_UID) StartMoveChain(*best.choice);
}

bool MovementSystemBase::HasAnimatorLayer(int layerIndex) const {
  return _animatorOwner && (layerIndex < 0 ? ANIM_LAYERINDEX_BASE : layerIndex) < Animator::LAYER_COUNT;
}

bool MovementSystemBase::IsInAnimatorState(int stateHash, int layerIndex) const {
  return HasAnimatorLayer(layerIndex) && _animatorOwner->CurrentState().hash == stateHash;
}

bool MovementSystemBase::IsBlendingIntoState(int stateHash, int layerIndex) const {
  if (!HasAnimatorLayer(layerIndex)) return false;
  const std::optional<Animator::StateInfo> next = _animatorOwner->NextState();
  return next && next->hash == stateHash;
}

bool MovementSystemBase::IsBlendingOutOfState(int stateHash, int layerIndex) const {
  // A blend from a state back into itself counts as both out of it and into it.
  return IsInAnimatorState(stateHash, layerIndex) && _animatorOwner->NextState();
}

bool MovementSystemBase::IsBlendingOrInAnimatorState(int stateHash, int layerIndex) const {
  return IsInAnimatorState(stateHash, layerIndex) || IsBlendingIntoState(stateHash, layerIndex);
}
