#pragma once

#include "story/interactives/interactive_object.h"

// Counts taps, and fires on the one that reaches its number and on every one after it. Firing switches the linked
// objects and components, and a reset switches them back.
class InteractionTrigger : public InteractiveObject {
 public:
  void OnInteracted(bool wasMouseDownLastFrame = false, bool doSupressCallback = false) override;
  void OnPhaseStopped(Phase phase) override;
  void ResetObject() override;

 protected:
  void Tick() override;

  // For every tap that counts.
  virtual void OnWasInteracted() {}
  virtual void OnTriggered();
  void ActivateOnTriggerObjects() { SwitchLinks(true); }

  int _numInteractionsToTrigger = 0;
  int _numInteractions = 0;

 private:
  static constexpr int INTERACTION_DELAY = 2;  // frames
  static constexpr float HIDE_DELAY = 1;       // seconds

  void SwitchLinks(bool isTriggered);
  void HideObjects();

  bool _doSFXOnTrigger = true;
  std::vector<Handle<Component>> _scriptsToActivateOnTrigger;
  std::vector<Handle<SceneObject>> _objectsToActivateOnTrigger;
  std::vector<Handle<Component>> _scriptsToDeactivateOnTrigger;
  std::vector<Handle<SceneObject>> _objectsToDectivateOnTrigger;

  int _repeatInteractionDelay = 0;

  VELTO_REFLECT(InteractionTrigger, InteractiveObject, _doSFXOnTrigger, _scriptsToActivateOnTrigger,
                _objectsToActivateOnTrigger, _scriptsToDeactivateOnTrigger, _objectsToDectivateOnTrigger,
                _numInteractionsToTrigger)
};
