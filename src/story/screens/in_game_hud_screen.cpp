/*
 * Keeps the in-game overlay in step with the story. While shown, it listens to phase, camera and
 * stickerbook events, and each tick it advances the thought bubble, the tutorials, the shine and
 * the white fade. Showing the screen subscribes and rebuilds what is visible from the managers;
 * leaving it unsubscribes and stops running tutorials. The next button appears when a phase
 * completes and goes away when the phase changes.
 */
#include "story/screens/in_game_hud_screen.h"

#include "core/util/scene_extensions.h"
#include "platform/engine/application.h"
#include "platform/scene/scene.h"
#include "platform/ui/sprite.h"
#include "story/camera/camera_manager.h"
#include "story/interactives/interactive_object.h"
#include "story/phases/phase_manager.h"
#include "story/screens/phase_indicator.h"
#include "story/story_sounds.h"
#include "story/tutorials/pointer_tutorial.h"
#include "story/unlockables/stickerbook_manager.h"

namespace {

// The camera positions of the first phase.
constexpr int BEDROOM = 0;
constexpr int DRESSING_CORNER = 1;

constexpr float SWIPE_THAT_ENDS_TUTORIAL = 0.1f;  // of the screen's height
constexpr float FIDDLE_TUTORIAL_REACH = 0.025f;   // of a turn round the castle
constexpr float CHANGE_EFFECT_SETBACK = 0.05f;

// Guarded by the session flag, because UpdateTutorials() may ask again on every tick.
void RunOnce(PointerTutorial& tutorial) {
  if (!tutorial._pHasDoneTutorialThisSession()) tutorial.RunTutorial();
}

void StopIfRunning(PointerTutorial& tutorial) {
  if (tutorial._pIsRunningTutorial()) tutorial.StopTutorial();
}

// Sets the session flag even if the tutorial never ran, so RunOnce() will not start it afterwards.
void Cancel(PointerTutorial& tutorial) {
  StopIfRunning(tutorial);
  tutorial._pHasDoneTutorialThisSession(true);
}

}  // namespace

void InGameHUDScreen::OnCreated() {
  StoryScreen::OnCreated();
  *_instance = this;
  CoreHooks::Current().inGameOverlay = this;
}

void InGameHUDScreen::OnShowScreen() {
  Subscribe();
  _nextButtonContainer->SetActive(false);
  _thoughtBubble.HideAtOnce();
  // No events arrive while the screen is away, so the shine and the indicators are read afresh
  // from the managers.
  _shine.SetShown(StickerbookManager::_pInstance()->_pIsAnythingNew());
  for (int i = 0; i < std::ssize(_phaseIndicators); ++i) {
    _phaseIndicators[i]->Initialise(i);
    _phaseIndicators[i]->Refresh(PhaseManager::_pInstance()->_pCurrentGamePhase());
  }
  CameraManager::_pInstance()->EnableUserMovement();
  RunOnce(*_movementTutorial);
}

void InGameHUDScreen::OnExitScreen() {
  Unsubscribe();
  // A finger left half way would go on pointing at nothing when the story starts again.
  for (const Handle<PointerTutorial>& tutorial :
       {_movementTutorial, _interactionTutorial, _dragWigTutorial, _dragDressTutorial, _dragFiddleTutorial}) {
    // Stopped rather than cancelled: leaving the screen does not itself mark a tutorial as done.
    StopIfRunning(*tutorial);
  }
  CameraManager::_pInstance()->DisableUserMovement();
}

void InGameHUDScreen::Subscribe() {
  // Removing first keeps a second showing without an exit in between from adding the handlers
  // twice, which would run each of them twice per event.
  Unsubscribe();
  PhaseManager::_OnPhaseCompleted->Add(this, &InGameHUDScreen::OnPhaseComplete);
  PhaseManager::_OnPhaseChanged->Add(this, &InGameHUDScreen::OnPhaseChanged);
  PhaseManager::_OnGameComplete->Add(this, &InGameHUDScreen::OnReturnToTitle);
  CameraManager::_OnCameraReachedCenterOfPhasePosition->Add(this,
                                                            &InGameHUDScreen::OnCameraReachedTheCenterOfPhasePosition);
  StickerbookManager::_onItemUnlocked->Add(this, &InGameHUDScreen::OnNewItemUnlocked);
  StickerbookManager::_onItemNoLongerNew->Add(this, &InGameHUDScreen::OnItemNoLongerNew);
  StickerbookManager::_onLoadedAgain->Add(this, &InGameHUDScreen::OnStickersLoadedAgain);
}

// Has to mirror the list in Subscribe(); an event missing here would go on calling the screen
// after it was left.
void InGameHUDScreen::Unsubscribe() {
  PhaseManager::_OnPhaseCompleted->RemoveAll(this);
  PhaseManager::_OnPhaseChanged->RemoveAll(this);
  PhaseManager::_OnGameComplete->RemoveAll(this);
  CameraManager::_OnCameraReachedCenterOfPhasePosition->RemoveAll(this);
  StickerbookManager::_onItemUnlocked->RemoveAll(this);
  StickerbookManager::_onItemNoLongerNew->RemoveAll(this);
  StickerbookManager::_onLoadedAgain->RemoveAll(this);
}

void InGameHUDScreen::Tick() {
  StoryScreen::Tick();
  _thoughtBubble.Update();
  UpdateTutorials();
  _shine.Update();
  _fade.Update();
  // The overlay is checked first, so that a press of the back key is not taken from it while it is
  // open.
  if (!_pIsOverlayShowing() && TakeBackKey()) OnSettingsPressed();
}

void InGameHUDScreen::UpdateTutorials() {
  if (_movementTutorial->_pIsRunningTutorial()) {
    const Vector2 swipe = glm::abs(CameraManager::_pInstance()->_pInputTracker().currentDiff());
    // Both directions add up: on a screen 1000 high, 60 across and 40 down reach the 100 that ends
    // the tutorial.
    if (swipe.x + swipe.y >= SWIPE_THAT_ENDS_TUTORIAL * Display::Height()) _movementTutorial->StopTutorial();
  }
  // Checked each tick because the wish and the camera can come together in either order. The reach
  // of 0.025 of a turn is 9 degrees.
  if (_thoughtBubble.IsShowing(ThoughtBubbleContents::MUSIC) &&
      CameraManager::_pInstance()->_pDiffFromPhaseCenter() < FIDDLE_TUTORIAL_REACH) {
    RunOnce(*_dragFiddleTutorial);
  }
}

void InGameHUDScreen::ShowThoughtBubble(ThoughtBubbleContents contents, bool doUseChangeEffect) {
  // Asking for what is already shown does nothing, so neither a tutorial nor the change effect is
  // set off by a repeat.
  if (_thoughtBubble.IsShowing(contents)) return;
  // Anywhere else the wish appears without a tutorial. RunDressTutorial() starts the dress one
  // without this check.
  if (CameraManager::_pInstance()->IsAtPosition(Phase::PHASE_1, DRESSING_CORNER)) {
    if (contents == ThoughtBubbleContents::WIG) RunOnce(*_dragWigTutorial);
    if (contents == ThoughtBubbleContents::DRESS) RunOnce(*_dragDressTutorial);
  }
  _thoughtBubble.Show(contents);
  if (doUseChangeEffect) ShowChangeEffectAt(_thoughtBubble._pThoughtBubbleContentsSprite().Owner());
}

void InGameHUDScreen::SetThoughtBubbleColourIndex(int colourIndex, bool doUseFlowerColours, bool doUseChangeEffect) {
  _thoughtBubble.SetColourIndex(colourIndex, doUseFlowerColours);
  if (doUseChangeEffect) ShowChangeEffectAt(_thoughtBubble._pThoughtBubbleContentsSprite().Owner());
}

void InGameHUDScreen::ShowChangeEffectAt(const SceneObject& object) const {
  const Vector3 position = object.Position() + Math::FORWARD * CHANGE_EFFECT_SETBACK;
  // The effect and its children take the object's layer, so a camera that shows the object by
  // layer shows them as well.
  Extensions::SetLayerRecursively(Instantiate(*_changeEffectPrefab, position, object.Rotation()), object.Layer());
}

void InGameHUDScreen::FadeToWhite(std::function<void()> onMidpoint, std::function<void()> onFinished) {
  _fade.Start(std::move(onMidpoint), std::move(onFinished));
}

void InGameHUDScreen::RunDressTutorial() { RunOnce(*_dragDressTutorial); }

void InGameHUDScreen::CancelInteractionTutorial() { Cancel(*_interactionTutorial); }

void InGameHUDScreen::CancelDragDressTutorial() { Cancel(*_dragDressTutorial); }

void InGameHUDScreen::CancelDragWigTutorial() { Cancel(*_dragWigTutorial); }

// Only stops a running tutorial, unlike the cancels above. If the fiddle is dragged before the
// tutorial has run, a later wish for music can still start it.
void InGameHUDScreen::CancelDragFiddleTutorial() { StopIfRunning(*_dragFiddleTutorial); }

void InGameHUDScreen::OnNextPhasePressed() {
  StorySounds::Play(GlobalDefines::SFX_UI_SPECIAL_BUTTON);
  PhaseManager::_pInstance()->MoveToNextPhase();
}

void InGameHUDScreen::OnStickerbookPressed() {
  // Hidden as soon as the book is opened. When this screen is shown again it asks the manager, so
  // the shine returns if something is still new.
  _shine.SetShown(false);
  ClickAndNavigate("Stickerbook");
}

void InGameHUDScreen::OnPhaseComplete(Phase phase) {
  // If completion is reported again while the button is up, the effect and the sound are not
  // repeated.
  if (!_nextButtonContainer->IsActiveSelf()) {
    _nextButtonContainer->SetActive(true);
    ShowChangeEffectAt(*_nextButtonContainer);
    StorySounds::Play(GlobalDefines::SFX_UI_UNLOCK_FLOURISH);
  }
  HideThoughtBubble();
  // Finishing the first phase counts as having seen the interaction tutorial, even if it never
  // ran.
  if (phase == Phase::PHASE_1 && !_interactionTutorial->_pHasDoneTutorialEver()) _interactionTutorial->MarkAsViewed();
}

void InGameHUDScreen::OnPhaseChanged(Phase /*last*/, Phase current) {
  _nextButtonContainer->SetActive(false);
  HideThoughtBubble();
  // A touch in the old phase may have left movement off, as the turntable does between press and
  // release.
  CameraManager::_pInstance()->EnableUserMovement();
  for (const Handle<PhaseIndicator>& indicator : _phaseIndicators) indicator->Refresh(current);
}

void InGameHUDScreen::OnReturnToTitle() {
  // Objects of all phases are reset before the screen is left, not just those of the last one.
  InteractiveObject::ResetAllInteractiveObjects(Phase::ANY);
  ClickAndNavigate("GameFinished");
}

void InGameHUDScreen::OnCameraReachedTheCenterOfPhasePosition(Phase phase, int cameraIndex) {
  if (phase == Phase::PHASE_1 && cameraIndex == BEDROOM) RunOnce(*_interactionTutorial);
}

void InGameHUDScreen::OnNewItemUnlocked(Unlockables /*item*/) {
  _shine.SetShown(true);
  // The shine sets out from the current magic object if there is one; otherwise it is merely
  // shown.
  if (const auto magic = PhaseManager::_pInstance()->GetCurrentMagicObject()) _shine.StartAt(magic->_pSparklePos());
}

void InGameHUDScreen::OnItemNoLongerNew(Unlockables /*item*/) {
  // Other items may still be new, so the manager is asked instead of simply hiding the shine.
  _shine.SetShown(StickerbookManager::_pInstance()->_pIsAnythingNew());
}

// A reload names no single item, so the shine follows the manager's overall answer.
void InGameHUDScreen::OnStickersLoadedAgain() { _shine.SetShown(StickerbookManager::_pInstance()->_pIsAnythingNew()); }
