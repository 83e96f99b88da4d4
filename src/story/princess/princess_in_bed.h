/*
 * Holds what the princess in bed needs for waking and leaving: one current state, two timers and
 * two flags, beside handles to her animator, particles, effect and positions. A new instance
 * begins in SLEEPING with both timers at zero and both flags false. Animator and ParticleSystem
 * are only forward declared, since the class holds them through handles; code that uses them needs
 * their own headers.
 */
#pragma once

#include "story/phases/phase_progress_trigger.h"

class Animator;
class ParticleSystem;

// The sleeping princess. A tap wakes her; she wishes for a dress and gets up, and the page turns to the dressing
// corner, where another model takes over.
class PrincessInBed : public PhaseProgressTrigger {
 public:
  void OnPhaseStopped(Phase phase) override;
  void ResetObject() override;

 protected:
  void OnCreated() override;
  void Tick() override;
  void OnTriggered() override;

 private:
  enum class PrincessWakeUpState { SLEEPING, GETTING_UP, WALKING_OFF };

  static constexpr std::string_view SLEEP_LOOP = "SleepLoop";
  static constexpr std::string_view WAKE_UP_ANIM = "WakeUp 0";
  static constexpr std::string_view IDLE_ANIM = "Idle";
  static constexpr float SNORE_TIME = 6;  // seconds

  void SetStateToSleeping();
  void UpdateSleeping();
  void StartGettingUp();
  void UpdateGettingUp();
  void StartWalkingOff();
  void OnTranstion();

  void OnExclamation();
  void OnDress();
  void HideThisPrincess();

  Handle<ParticleSystem> _sleepZZZs;
  Handle<SceneObject> _otherPrincess;
  Handle<SceneObject> _wakeUpEffectPrefab;
  Handle<SceneObject> _wakeUpEffectPosition;
  Handle<Animator> _animator;
  Handle<SceneObject> _sleepingPosition;
  Handle<SceneObject> _outOfBedPosition;

  PrincessWakeUpState _currentState = PrincessWakeUpState::SLEEPING;
  float _lastAnimTime = 0;
  float _snoreTimer = 0;
  bool _hasRun = false;
  bool _doWantWake = false;

  // Only the seven handles are reflected. The state, timers and flags stay out, so they start from
  // their initialisers and not from reflected data.
  VELTO_REFLECT(PrincessInBed, PhaseProgressTrigger, _sleepZZZs, _otherPrincess, _wakeUpEffectPrefab,
                _wakeUpEffectPosition, _animator, _sleepingPosition, _outOfBedPosition)
};
