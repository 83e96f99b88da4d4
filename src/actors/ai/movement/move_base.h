#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/handle.h"

class ActorBase;
class Animator;
class MovementSystemBase;

// One link of a chain of moves, such as a jump's take-off. Its movement system owns it and all the moves that it is
// linked to, and reuses it for every playing.
class MoveBase {
 public:
  explicit MoveBase(MovementSystemBase* movementSystem);
  MoveBase(const MoveBase&) = delete;
  MoveBase& operator=(const MoveBase&) = delete;
  virtual ~MoveBase() = default;

  virtual int32_t _pPriority() const = 0;
  virtual uint32_t _pHashId() const = 0;
  virtual bool _pAllowsMovement() const { return false; }
  virtual bool _pAllowsOrientation() const { return false; }
  virtual bool _pAllowsInput() const { return false; }
  virtual bool _pHasCompleted() const { return false; }
  virtual bool _pCanAbort() const { return false; }

  virtual bool _pSystemsCheckFull() const { return _pHasOwnerValid() && _pHasMoveSysValid() && _pHasAnimatorValid(); }
  virtual bool _pHasOwnerValid() const;
  virtual bool _pHasMoveSysValid() const { return _movementSystem != nullptr; }
  virtual bool _pHasAnimatorValid() const;
  MovementSystemBase* _pMoveSys() const { return _movementSystem; }
  Handle<Animator> _pAnimator() const;

  bool _pIsPlaying() const { return _isPlaying; }
  bool _pShouldStart() const { return ShouldStart(); }
  float _pTimeSinceStart() const { return _timeSinceStart; }

  bool _pHasMovesNext() const { return !_movesNext.empty(); }
  const std::vector<MoveBase*>& _pMovesNext() const { return _movesNext; }
  // Adds a move that this one may hand over to. Between equal priorities, the one linked first wins.
  void _pMoveNext(MoveBase* move);
  void _pMovePrevious(MoveBase* move);

  // An override gives false to refuse, which only the first move of a chain can do.
  virtual bool Start();
  virtual void Finish() { OnFinishAndAbort(); }
  virtual void Abort();
  void Update();
  void FixedUpdate();
  void LateUpdate();

 protected:
  // By default, once a move that it follows has completed; so never for the first of a chain.
  virtual bool ShouldStart() const;
  virtual void UpdateWaitingToStart() {}
  virtual void UpdatePlaying();
  virtual void FixedUpdatePlaying() {}
  virtual void LateUpdatePlaying() {}
  virtual void OnFinishAndAbort() { _isPlaying = false; }

  bool _firstUpdatePlaying = true;
  Handle<ActorBase> _actorOwner;

 private:
  MovementSystemBase* _movementSystem;
  std::vector<MoveBase*> _movesNext;
  std::vector<MoveBase*> _movesPrevious;
  float _timeSinceStart = 0;
  bool _isPlaying = false;
};
