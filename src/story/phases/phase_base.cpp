/*
 * Sorts the interactive objects into lists for its phase, and switches them on and off in
 * StartPhase and StopPhase. Initialise has to run first, because the start, the goal checks and
 * the random draws work from those lists. While the phase is current, Tick runs the happy timer
 * and the random wiggles. The magic object borrows the one set of sparkles that the PhaseManager
 * holds, and gives it up when it is interacted with, when the phase completes or when it stops.
 */
#include "story/phases/phase_base.h"

#include <algorithm>

#include "core/util/collection_extensions.h"
#include "platform/collision/collider.h"
#include "platform/time/time.h"
#include "story/camera/camera_manager.h"
#include "story/phases/phase_manager.h"
#include "story/phases/phase_progress_trigger.h"
#include "story/princess/princess.h"
#include "story/story_sounds.h"
#include "story/unlockables/stickerbook_manager.h"

void PhaseBase::Initialise(std::function<void(Phase)> onComplete) {
  _onCompleteCallback = std::move(onComplete);
  // Cleared so that a second call rebuilds the lists instead of doubling them.
  _phaseSpecificObjects.clear();
  _phaseProgressTriggers.clear();
  _nonStoryVisibleInteractiveObjects.clear();

  for (const Handle<InteractiveObject>& object : *InteractiveObject::_allInteractiveObjects) {
    const bool isVisible = object->IsVisibleInPhase(_pPhase());
    if (isVisible) _phaseSpecificObjects.push_back(object);
    // A goal counts even when it is not visible in this phase, as long as it is interactive. An
    // object for wiggles and magic must be both, and no story object.
    if (!object->IsInteractiveInPhase(_pPhase())) continue;
    if (const auto goal = object.As<PhaseProgressTrigger>()) _phaseProgressTriggers.push_back(goal);
    if (isVisible && !object->IsStoryObject()) _nonStoryVisibleInteractiveObjects.push_back(object);
  }
}

void PhaseBase::StartPhase() {
  _isPhaseComplete = false;
  for (const Handle<InteractiveObject>& object : _phaseSpecificObjects) {
    if (!object) continue;
    if (object->GetCollider()) object->GetCollider()->SetEnabled(true);
    object->OnReset(_pPhase());
    object->OnPhaseStarted(_pPhase());
  }

  auto& progressChanged = *CameraManager::_OnCameraPhasePositionProgressChanged;
  // Removing first keeps a restart of a running phase from subscribing twice and handling each
  // report twice.
  progressChanged.RemoveAll(this);
  progressChanged.Add(this, &PhaseBase::OnCameraPhasePositionProgressChanged);

  ResetRandomItemActivationTimer();
  ChooseMagicObject();
}

void PhaseBase::StopPhase() {
  for (const Handle<InteractiveObject>& object : _phaseSpecificObjects) {
    if (!object) continue;
    if (object->GetCollider()) object->GetCollider()->SetEnabled(false);
    object->OnPhaseStopped(_pPhase());
  }
  CameraManager::_OnCameraPhasePositionProgressChanged->RemoveAll(this);
  RemoveMagicFromCurrentObject();
}

void PhaseBase::CheckPhaseProgress() {
  // A goal that is gone counts as met. With no goals at all the result is true, so the first check
  // completes the phase.
  _isPhaseComplete =
      std::ranges::all_of(_phaseProgressTriggers, [](const auto& goal) { return !goal || goal->_pIsTriggered(); });
  if (_isPhaseComplete) PhaseCompleted();
}

bool PhaseBase::IsWishOpen(ThoughtBubbleContents wish) const {
  return std::ranges::any_of(_phaseProgressTriggers, [&](const auto& goal) {
    return goal && goal->_bubbleRef == wish && !goal->_pIsTriggered();
  });
}

void PhaseBase::PhaseCompleted() {
  RemoveMagicFromCurrentObject();
  // The copy keeps the function alive while it runs, even if the call leads back to Initialise and
  // replaces the member.
  if (const auto onComplete = _onCompleteCallback) onComplete(_pPhase());
}

void PhaseBase::Tick() {
  if (PhaseManager::_pInstance()->_pCurrentGamePhase() == _pPhase()) Update();
}

void PhaseBase::Update() {
  UpdateHappiness();
  UpdateRandomItemActivation();
}

void PhaseBase::UpdateHappiness() {
  // Stops at 0. MakePrincessHappy keeps the larger time instead of adding: 2 seconds granted while
  // 3 are left still leaves 3.
  _happyTime = std::max(_happyTime - Time::Delta(), 0.0f);
  if (_princess && _princess->Owner().IsActive()) _princess->SetIsHappy(_happyTime > 0);
}

void PhaseBase::UpdateRandomItemActivation() {
  // Outside the game, or with nothing to wiggle, the timer stands still.
  if (!GlobalDefines::_pIsInGame() || _nonStoryVisibleInteractiveObjects.empty()) return;
  if (_randomItemActivationTimer > 0) {
    _randomItemActivationTimer -= Time::Delta();
    return;
  }
  ResetRandomItemActivationTimer();
  // Without its event, so that wiggling the magic object unlocks nothing.
  if (const auto object = DrawNonStoryObject()) object->OnInteracted(false, /*doSupressCallback=*/true);
}

void PhaseBase::ResetRandomItemActivationTimer() {
  // With the usual values of 8 and 4, the next wiggle comes after 8 to 12 seconds.
  _randomItemActivationTimer =
      *RANDOM_ITEM_ACTIVATION_TIME_FIXED + Random::Float(0, *RANDOM_ITEM_ACTIVATION_TIME_VARIABLE);
}

Handle<InteractiveObject> PhaseBase::DrawNonStoryObject() const {
  return CollectionExtensions::GetRandom(_nonStoryVisibleInteractiveObjects);
}

void PhaseBase::ChooseMagicObject() {
  if (StickerbookManager::_pInstance()->_pNumItemsLeftToUnlock() == 0) return;
  // AddMagicToObject removes the old magic too, but it is not reached when the draw finds no
  // object.
  RemoveMagicFromCurrentObject();
  if (const auto object = DrawNonStoryObject()) AddMagicToObject(*object);
}

void PhaseBase::AddMagicToObject(InteractiveObject& object) {
  // Must come before _magicObject is overwritten, or the previous object would keep its
  // subscription.
  RemoveMagicFromCurrentObject();
  _magicObject = object;
  object.AddSparkles(*PhaseManager::_pInstance()->_sparkles);
  object._onObjectInteracted.Add(this, &PhaseBase::OnMagicObjectInteracted);
}

void PhaseBase::RemoveMagicFromCurrentObject() {
  // A handle may have been set and yet be empty by now, so the object is tested again below. The
  // shared sparkles are put away in both cases.
  if (!_magicObject.WasSet()) return;
  SceneObject& sparkles = *PhaseManager::_pInstance()->_sparkles;
  sparkles.SetActive(false);
  sparkles.SetLocalPosition(Math::ZERO);
  sparkles.SetLocalRotation(Math::IDENTITY);

  // The member is cleared before the object is touched, so a repeated call returns at the test
  // above.
  if (const auto object = std::exchange(_magicObject, nullptr)) {
    object->RemoveSparkles();
    object->_onObjectInteracted.Remove(this, &PhaseBase::OnMagicObjectInteracted);
  }
}

void PhaseBase::OnMagicObjectInteracted(InteractiveObject& /*object*/) {
  StorySounds::Play(GlobalDefines::SFX_MAGIC_OBJECT);
  // First, because the overlay starts its shine at the magic object.
  StickerbookManager::_pInstance()->UnlockRandom();
  RemoveMagicFromCurrentObject();
}
