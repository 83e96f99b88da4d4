/*
 * Accepts touches only once phase two has deployed the presents, and settles what happens when one
 * reaches the princess. If she wants a specific present, a mismatch just earns a sound, while a
 * match opens the box and reports the find. Without such a wish the present triggers and delights
 * her, but stays closed.
 */
#include "story/props/interactive_present.h"

#include "core/util/scene_extensions.h"
#include "story/interactives/interactive_rotate.h"
#include "story/phases/phase_2.h"
#include "story/phases/phase_manager.h"
#include "story/story_sounds.h"
#include "story/story_spawning.h"

void InteractivePresent::ResetObject() {
  // OnInteracted() ignores touches as long as this handle is empty, so presents cannot be used
  // before the first reset.
  _phaseTwo = PhaseManager::_pInstance()->GetPhase(Phase::PHASE_2).As<Phase_2>();
  InteractiveDragLine::ResetObject();
}

void InteractivePresent::OnInteracted(bool wasMouseDownLastFrame, bool doSupressCallback) {
  if (!_phaseTwo || !_phaseTwo->_pHavePresentsBeenDeployed()) return;
  InteractiveDragLine::OnInteracted(wasMouseDownLastFrame, doSupressCallback);
}

void InteractivePresent::ChangeState(bool doShowBox) {
  _presentBoxModel->SetActive(doShowBox);
  if (_presentModelInstance) _presentModelInstance->SetActive(!doShowBox);
}

void InteractivePresent::SetPresentModelInstance(Handle<SceneObject> instance, ThoughtBubbleContents presentType) {
  // The old toy is destroyed before its handle is overwritten. An empty instance leaves the
  // present without a toy, though its type is still stored.
  Extensions::hardDestroySceneObject(_presentModelInstance);
  _presentModelInstance = instance;
  _presentType = presentType;
  if (!instance) return;
  StorySpawning::Seat(*instance, *_presentInstanceParent);
  // The toy starts hidden while the box shows. The box's own flag is read, so an inactive parent
  // does not make the toy count as revealed.
  instance->SetActive(!_presentBoxModel->IsActiveSelf());
}

void InteractivePresent::OnDragedToDestination() {
  const bool isAnyWished = _phaseTwo->_pDoesWantSpecificPresent();
  if (isAnyWished && _presentType != _phaseTwo->_pDesiredPresent()) {
    SetShouldFlash(false);
    StorySounds::Play(GlobalDefines::SFX_AWW);
    return;
  }

  OnTriggered();
  if (_relatedPrincessRotate) _relatedPrincessRotate->OnInteracted();
  // The wish was read before OnTriggered(), so this follows the same answer as the check above.
  if (isAnyWished) {
    StorySpawning::ShowEffect(_prefabToSpawnOnTrigger, _transformToMove);
    ChangeState(/*doShowBox=*/false);
    SetShouldFlash(false);
    StorySounds::Play(GlobalDefines::SFX_MAGIC_EXPLOSION);
    _phaseTwo->FoundPresent();
  }
  PhaseManager::_pInstance()->DelightPrincess();
}

void InteractivePresent::OnSprungBackToStart() {
  InteractiveDragLine::OnSprungBackToStart();
  StorySounds::Play(GlobalDefines::SFX_THUD);
}
