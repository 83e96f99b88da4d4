#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/ai/movement/move_base.h"
#include "platform/base/ordered_map.h"

// Plays an actor's moves, one at a time. A chain is started by the hash of its first move, and each move hands over to
// the most important of its next moves that is ready. With nothing playing, the queue comes first, and then any chain
// that is ready by itself. The actor owns and drives it; a subclass supplies the moves.
class MovementSystemBase {
 public:
  explicit MovementSystemBase(Handle<ActorBase> actorOwner) : _actorOwner(actorOwner) {}
  virtual ~MovementSystemBase() = default;

  virtual bool _pIsJumping() const = 0;
  virtual bool _pIsAttacking() const = 0;
  virtual int32_t GetMovePriority(uint32_t hash) const = 0;
  // For messages.
  virtual std::string GetMoveNameFromHash(uint32_t hash) const = 0;

  Handle<ActorBase> _pActorOwner() const { return _actorOwner; }
  bool _pIsPlayingAnyMove() const { return _moveActive != nullptr; }
  bool _pHasQueuedMoves() const { return !_moveQueue.empty(); }
  MoveBase* _pCurrentMove() const { return _moveActive; }
  // INVALID_UID when nothing is playing.
  uint32_t _pCurrentMoveHash() const;
  bool IsPlayingMove(uint32_t hash) const { return _moveActive && _moveActive->_pHashId() == hash; }

  virtual void Initialise() { SetUpMoveChains(); }
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnOwnerDeath() { ForceStopAllMoves(); }
  virtual void ShutDown() { ForceStopAllMoves(); }

  // Takes the place of an active move without finishing it.
  bool StartMoveChain(uint32_t hash);
  // True when the move started or is queued.
  bool PlayMove(uint32_t hash, bool abortCurrentIfPoss, bool queueOtherwise);
  // Starts it at once when nothing is playing.
  void AddMoveToQueue(uint32_t hash) { PlayMove(hash, /*abortCurrentIfPoss=*/false, /*queueOtherwise=*/true); }
  void QueueMove(uint32_t hash);
  // True when nothing is playing afterwards.
  bool AbortCurrentMove();
  // Empties the queue too.
  void ForceStopAllMoves();

  bool _pHasAnimatorValid() const { return static_cast<bool>(_animatorOwner); }
  Handle<Animator> _pAnimatorOwner() const { return _animatorOwner; }
  void _pAnimatorOwner(Handle<Animator> animator) { _animatorOwner = animator; }
  // A negative layer is the base layer. False without an animator or such a layer.
  bool IsInAnimatorState(int stateHash, int layerIndex) const;
  bool IsBlendingIntoState(int stateHash, int layerIndex) const;
  bool IsBlendingOutOfState(int stateHash, int layerIndex) const;
  bool IsBlendingOrInAnimatorState(int stateHash, int layerIndex) const;

 protected:
  // Makes the moves with CreateMove, links them, and enters the first of each chain in _moveChains.
  virtual void SetUpMoveChains() = 0;

  // The move is given this system as its first argument, and lasts as long as the system does.
  template <class Move, class... Args>
  Move* CreateMove(Args&&... args) {
    return static_cast<Move*>(_moves.emplace_back(std::make_unique<Move>(this, std::forward<Args>(args)...)).get());
  }

  void UpdateCurrentChain();
  void FindAndStartQueuedMove();
  void UpdateChainStarts();
  void CheckShouldStarts();

  OrderedMap<uint32_t, MoveBase*> _moveChains;

 private:
  bool HasLivingOwner() const;
  bool HasAnimatorLayer(int layerIndex) const;
  void FinishActiveMove();

  Handle<ActorBase> _actorOwner;
  Handle<Animator> _animatorOwner;
  std::vector<std::unique_ptr<MoveBase>> _moves;
  MoveBase* _moveActive = nullptr;
  std::vector<uint32_t> _moveQueue;
  std::vector<MoveBase*> _startsToUpdate;  // kept for its capacity
};
