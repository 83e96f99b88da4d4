#pragma once

#include "story/phases/phase_progress_trigger.h"

// One tap starts a little scene: in a puff of smoke the frog turns into the prince, and then the princess wishes for
// music and the fiddle can be dragged.
class Frog : public PhaseProgressTrigger {
 public:
  // Also when its phase stopped half-way through.
  bool _pHasFinished() const { return _hasStarted && !_isRunning; }
  void OnPhaseStopped(Phase phase) override;
  void ResetObject() override;

 protected:
  void OnTriggered() override;

 private:
  void OnExclamation();
  void OnSwitchFrogAndPrince() { ShowPrince(true); }
  void OnCalmDownDear();
  void OnEnableFiddler();
  void CancelScene();
  void ShowPrince(bool isPrince);

  Handle<Component> _fiddlerInteractionScript;
  Handle<SceneObject> _spwanEffectAppearTransform;
  Handle<SceneObject> _princeAppearEffectPrefab;
  Handle<SceneObject> _princeSceneObject;
  Handle<SceneObject> _frogSceneObject;

  bool _isRunning = false;
  bool _hasStarted = false;

  VELTO_REFLECT(Frog, PhaseProgressTrigger, _fiddlerInteractionScript, _spwanEffectAppearTransform,
                _princeAppearEffectPrefab, _princeSceneObject, _frogSceneObject)
};
