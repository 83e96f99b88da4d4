/*
 * Moves the story between phases. Resets, debug buttons and numbered moves all end in ChangePhase,
 * which places the camera, stops the other phases, resets the objects, starts the new phase and
 * raises the event last. The remaining calls are passed to whichever listed phase matches the
 * current one, and do nothing when none matches.
 */
#include "story/phases/phase_manager.h"

#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "platform/base/error.h"
#include "platform/text/format.h"
#include "story/camera/camera_manager.h"
#include "story/interactives/interactive_object.h"
#include "story/phases/phase_base.h"

namespace {

constexpr int PHASE_COUNT = static_cast<int>(Phase::PHASE_5);

void ToggleHyperMode() {
  constexpr float HYPER_TIME = 0.5f;
  // The present fixed time serves as the switch: at its usual value both times become 0.5, at any
  // other both return to their usual values.
  const bool isUsual = *PhaseBase::RANDOM_ITEM_ACTIVATION_TIME_FIXED == PhaseBase::USUAL_ACTIVATION_TIME_FIXED;
  *PhaseBase::RANDOM_ITEM_ACTIVATION_TIME_FIXED = isUsual ? HYPER_TIME : PhaseBase::USUAL_ACTIVATION_TIME_FIXED;
  *PhaseBase::RANDOM_ITEM_ACTIVATION_TIME_VARIABLE = isUsual ? HYPER_TIME : PhaseBase::USUAL_ACTIVATION_TIME_VARIABLE;
}

}  // namespace

void PhaseManager::Initialise() {
  const auto page = std::make_shared<VeltoDebugMenu>("Phase Menu");
  page->AddInfoTextFunction([] { return std::string(); }, true);
  for (int number = 1; number <= PHASE_COUNT; ++number) {
    page->AddButton(Format("GoTo Phase {}", number), Weakly(this, [this, number] { MoveToPhase(number); }));
  }
  page->AddButton("Toggle Hyper Mode", ToggleHyperMode);
  VeltoDebugMenuManager::RegisterRootDebugMenu(page);
}

void PhaseManager::ResetGame() {
  for (const Handle<PhaseBase>& phase : _phases) phase->StopPhase();
  InteractiveObject::ResetAllInteractiveObjects(Phase::ANY);
  // Each phase is given the completion callback before ChangePhase starts the first one.
  for (const Handle<PhaseBase>& phase : _phases) phase->Initialise(Weakly(this, &PhaseManager::OnPhaseComplete));
  ChangePhase(Phase::PHASE_1);
  _OnResetGame->Raise();
}

void PhaseManager::ChangePhase(Phase newPhase) {
  CameraManager::_pInstance()->SetPositionToFrontOfCastle(newPhase);
  // Recorded before any phase stops or starts, because _pCurrentPhase and OnPhaseComplete compare
  // with it. From here on a completion that names the old phase is dropped.
  const Phase lastPhase = std::exchange(_currentGamePhase, newPhase);

  for (const Handle<PhaseBase>& phase : _phases) {
    // A change to the phase that is already current does not stop it, but starts it again below.
    if (phase->_pPhase() != newPhase) phase->StopPhase();
  }
  InteractiveObject::ResetAllInteractiveObjects(newPhase);
  if (const Handle<PhaseBase> phase = _pCurrentPhase()) phase->StartPhase();
  _OnPhaseChanged->Raise(lastPhase, newPhase);
}

void PhaseManager::MoveToPhase(int newPhase) {
  // From the last phase MoveToNextPhase passes PHASE_COUNT + 1, which is out of range and so leads
  // back to PHASE_1.
  ChangePhase(newPhase >= 1 && newPhase <= PHASE_COUNT ? static_cast<Phase>(newPhase) : Phase::PHASE_1);
}

void PhaseManager::OnPhaseComplete(Phase phaseCompleted) {
  if (phaseCompleted == _currentGamePhase) _OnPhaseCompleted->Raise(phaseCompleted);
}

void PhaseManager::OnCameraIndexChanged(int cameraIndex) {
  if (const Handle<PhaseBase> phase = _pCurrentPhase()) phase->OnCameraIndexChanged(cameraIndex);
}

Handle<PhaseBase> PhaseManager::GetPhase(Phase phase) const {
  // Relies on the list being in phase order: value 3 is read from index 2.
  const int index = static_cast<int>(phase) - 1;
  if (index < 0 || index >= std::ssize(_phases)) throw Error(Format("The PhaseManager has no phase {}", phase));
  return _phases[index];
}

Handle<PhaseBase> PhaseManager::_pCurrentPhase() const {
  for (const Handle<PhaseBase>& phase : _phases) {
    if (phase->_pPhase() == _currentGamePhase) return phase;
  }
  return nullptr;
}

Handle<InteractiveObject> PhaseManager::GetCurrentMagicObject() const {
  const Handle<PhaseBase> phase = _pCurrentPhase();
  return phase ? phase->GetCurrentMagicObject() : nullptr;
}

void PhaseManager::DelightPrincess() const {
  if (const Handle<PhaseBase> phase = _pCurrentPhase()) phase->MakePrincessHappy(1);
}
