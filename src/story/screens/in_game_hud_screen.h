#pragma once

#include <vector>

#include "core/services/core_hooks.h"
#include "story/phases/phase.h"
#include "story/screens/stickerbook_shine.h"
#include "story/screens/story_screen.h"
#include "story/screens/thought_bubble.h"
#include "story/screens/white_fade.h"
#include "story/unlockables/unlockables.h"

class PhaseIndicator;
class PointerTutorial;

// The overlay that is shown while the story is played: the thought bubble, the phase dots, the buttons, the white fade
// and the tutorials. There is one, made with the other screens. It answers the story's events only while it is shown.
class InGameHUDScreen : public StoryScreen, public IInGameOverlay {
 public:
  static Handle<InGameHUDScreen> _pInstance() { return *_instance; }
  bool IsShownInGame() const override { return _pIsShowing(); }

  // New contents replace those of an open bubble without opening it again.
  void ShowThoughtBubble(ThoughtBubbleContents contents, bool doUseChangeEffect = false);
  void HideThoughtBubble() { _thoughtBubble.Hide(); }
  // An index outside the colours counts as their nearer end.
  void SetThoughtBubbleColourIndex(int colourIndex, bool doUseFlowerColours, bool doUseChangeEffect);
  void SetDoUseReverseBubbleContainer(bool doUseReverse) { _thoughtBubble.SetReversed(doUseReverse); }
  // The bubble follows the target instead of the princess.
  void SetThoughtBubbleTargetOverride(Handle<SceneObject> target) { _thoughtBubble.SetTargetOverride(target); }
  void ClearThoughtBubbleTargetOverride() { _thoughtBubble.SetTargetOverride(nullptr); }
  const ThoughtBubble& Bubble() const { return _thoughtBubble; }
  ThoughtBubble& Bubble() { return _thoughtBubble; }

  void FadeToWhite(std::function<void()> onMidpoint, std::function<void()> onFinished);

  void RunDressTutorial();
  // These three also keep a tutorial that has not run from ever running.
  void CancelInteractionTutorial();
  void CancelDragDressTutorial();
  void CancelDragWigTutorial();
  void CancelDragFiddleTutorial();

  void OnNextPhasePressed();
  void OnStickerbookPressed();
  void OnSettingsPressed() { ClickAndNavigate("Settings"); }

 protected:
  void OnCreated() override;
  void OnShowScreen() override;
  void OnExitScreen() override;
  void Tick() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void OnPhaseComplete(Phase phase);
  void OnPhaseChanged(Phase last, Phase current);
  void OnReturnToTitle();
  void OnCameraReachedTheCenterOfPhasePosition(Phase phase, int cameraIndex);
  void OnNewItemUnlocked(Unlockables item);
  void OnItemNoLongerNew(Unlockables item);
  void OnStickersLoadedAgain();

  void UpdateTutorials();
  void ShowChangeEffectAt(const SceneObject& object) const;

  static inline RunLocal<Handle<InGameHUDScreen>> _instance;

  Handle<SceneObject> _nextButtonContainer;
  std::vector<Handle<PhaseIndicator>> _phaseIndicators;  // in the order of the phases
  Handle<PointerTutorial> _movementTutorial;
  Handle<PointerTutorial> _interactionTutorial;
  Handle<PointerTutorial> _dragWigTutorial;
  Handle<PointerTutorial> _dragDressTutorial;
  Handle<PointerTutorial> _dragFiddleTutorial;
  ThoughtBubble _thoughtBubble;
  StickerbookShine _shine;
  WhiteFade _fade;
  Handle<SceneObject> _changeEffectPrefab;

  VELTO_REFLECT(InGameHUDScreen, StoryScreen, _nextButtonContainer, _phaseIndicators, _movementTutorial,
                _interactionTutorial, _dragWigTutorial, _dragDressTutorial, _dragFiddleTutorial, _thoughtBubble, _shine,
                _fade, _changeEffectPrefab, OnNextPhasePressed, OnStickerbookPressed, OnSettingsPressed)
};
