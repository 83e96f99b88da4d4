#pragma once

#include <vector>

#include "core/services/velto_mono_singleton.h"
#include "platform/base/event.h"
#include "story/phases/phase.h"

class InteractiveObject;
class PhaseBase;

// Runs the story: it knows the current phase, changes to another, and starts everything afresh. It lives in the castle
// scene, and the in-game overlay must exist before the first reset.
class PhaseManager : public VeltoMonoSingleton<PhaseManager> {
 public:
  // May come more than once in a phase.
  static inline RunLocal<Event<Phase>> _OnPhaseCompleted;
  // With the previous phase and the new one, which has started by then.
  static inline RunLocal<Event<Phase, Phase>> _OnPhaseChanged;
  // Never raised: after the last phase comes the first again.
  static inline RunLocal<Event<>> _OnGameComplete;
  static inline RunLocal<Event<>> _OnResetGame;

  void ResetGame();
  void ChangePhase(Phase newPhase);
  void MoveToNextPhase() { MoveToPhase(static_cast<int>(_currentGamePhase) + 1); }
  // A number that is no phase goes to the first.
  void MoveToPhase(int newPhase);

  void OnPhaseComplete(Phase phaseCompleted);
  void OnCameraIndexChanged(int cameraIndex);

  // Raises an Error for ANY, and for a phase that the scene does not list.
  Handle<PhaseBase> GetPhase(Phase phase) const;
  // ANY, and so no phase, until the first reset.
  Phase _pCurrentGamePhase() const { return _currentGamePhase; }
  Handle<PhaseBase> _pCurrentPhase() const;
  Handle<InteractiveObject> GetCurrentMagicObject() const;

  // The second of happiness with which a prop rewards a success.
  void DelightPrincess() const;

  Handle<SceneObject> _sparkles;  // the one effect that marks the magic object

 protected:
  void Initialise() override;

 private:
  std::vector<Handle<PhaseBase>> _phases;  // in order
  Phase _currentGamePhase = Phase::ANY;

  VELTO_REFLECT(PhaseManager, VeltoMonoSingleton, _phases, _sparkles)
};
