/*
 * Filters touches into counted taps and fires once enough have come. OnInteracted counts, then
 * calls OnWasInteracted, OnTriggered if the number is reached, and last the base class, whose
 * listeners so find the links already switched. A stopped phase hides the shown objects after a
 * delay, while a reset switches all links back at once.
 */
#include "story/interactives/interaction_trigger.h"

#include <ranges>

#include "story/story_sounds.h"

namespace {

constexpr char HIDE_OBJECTS[] = "HideObjects";

}  // namespace

void InteractionTrigger::OnInteracted(bool wasMouseDownLastFrame, bool doSupressCallback) {
  if (wasMouseDownLastFrame) return;
  // Even a refused tap sets the delay anew, so touches that come faster than Tick can count it
  // down go on being refused.
  if (std::exchange(_repeatInteractionDelay, INTERACTION_DELAY) > 0) return;

  ++_numInteractions;
  OnWasInteracted();
  if (_numInteractions >= _numInteractionsToTrigger) OnTriggered();
  InteractiveObject::OnInteracted(wasMouseDownLastFrame, doSupressCallback);
}

void InteractionTrigger::Tick() {
  InteractiveObject::Tick();
  if (_repeatInteractionDelay > 0) --_repeatInteractionDelay;
}

void InteractionTrigger::OnTriggered() {
  if (_doSFXOnTrigger) StorySounds::Play(_sfxOnInteract);
  ActivateOnTriggerObjects();
}

void InteractionTrigger::OnPhaseStopped(Phase phase) {
  InteractiveObject::OnPhaseStopped(phase);
  Invoke(HIDE_OBJECTS, HIDE_DELAY, &InteractionTrigger::HideObjects);
}

void InteractionTrigger::ResetObject() {
  InteractiveObject::ResetObject();
  _numInteractions = 0;
  _repeatInteractionDelay = 0;
  SwitchLinks(false);
  // It would hide what a tap shows in the first second after the reset.
  CancelInvoke(HIDE_OBJECTS);
}

void InteractionTrigger::SwitchLinks(bool isTriggered) {
  for (const Handle<Component>& script : _scriptsToActivateOnTrigger) script->SetEnabled(isTriggered);
  for (const Handle<SceneObject>& object : _objectsToActivateOnTrigger) object->SetActive(isTriggered);
  for (const Handle<Component>& script : _scriptsToDeactivateOnTrigger) script->SetEnabled(!isTriggered);
  for (const Handle<SceneObject>& object : _objectsToDectivateOnTrigger) object->SetActive(!isTriggered);
}

// Only the objects that the trigger showed are hidden. The components, and the objects it switched
// off, stay as they are until a reset.
void InteractionTrigger::HideObjects() {
  for (const Handle<SceneObject>& object : _objectsToActivateOnTrigger | std::views::reverse) object->SetActive(false);
}
