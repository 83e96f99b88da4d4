/*
 * Holds the state of the gift scene: the queen's arrival, the present being handed out and the
 * wishes still to come. The getters expose the current wish and whether the presents are out, and
 * FoundPresent moves on to the next wish. StartPhase resets all of this, so a restart plays the
 * scene from the queen's entrance.
 */
#pragma once

#include <array>

#include "story/phases/wishing_phase.h"

class InteractivePresent;

// The great hall. When the camera arrives the queen walks in and hands out the toys; once they are wrapped, the
// princess wishes for one after another.
class Phase_2 : public WishingPhase {
 public:
  Phase _pPhase() const override { return Phase::PHASE_2; }
  void StartPhase() override;
  void StopPhase() override;
  void OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) override;

  ThoughtBubbleContents _pDesiredPresent() const { return _desiredPresent; }
  // False before the first start, and again once FoundPresent has used up the list.
  bool _pDoesWantSpecificPresent() const { return _desiredPresent != ThoughtBubbleContents::NONE; }
  bool _pHavePresentsBeenDeployed() const { return _havePresentsBeenDeployed; }
  void FoundPresent();

 protected:
  void ShowThoughtBubble() override;

 private:
  // StartPhase copies this list and each draw removes its entry, so a wish does not repeat within
  // a run.
  static constexpr std::array PRESENTS{ThoughtBubbleContents::PRESENT_BOW, ThoughtBubbleContents::PRESENT_PURSE,
                                       ThoughtBubbleContents::PRESENT_DRAGON, ThoughtBubbleContents::PRESENT_MASK};
  // Just below 1, so the arrival does not depend on the camera hitting the exact centre.
  static constexpr float QUEEN_ARRIVAL_RATIO = 0.99f;
  static constexpr Vector3 APPEAR_FX_OFFSET{0, 0.05f, 0};

  void SetNextDesiredPresent();

  void BringInTheQueen();
  void OnQueenReachedPosition() { ShowNextPresent(); }
  void ShowNextPresent();
  void DeployPresent();
  void OnAllPresentsDeployed();
  void CancelTimedSteps();
  void DelayedHideTheQueen() { _queen->SetActive(false); }

  Handle<SceneObject> _queen;
  Handle<SceneObject> _presentDeployPoint;
  std::vector<Handle<InteractivePresent>> _presents;  // in the order of handing out
  Handle<SceneObject> _presentAppearFX;

  bool _hasQueenArrived = false;
  bool _havePresentsBeenDeployed = false;
  // Index into _presents. It equals the size once the last one is deployed.
  int _presentDeployIndex = 0;
  // Without the current wish, which is removed as it is drawn.
  std::vector<ThoughtBubbleContents> _presentsLeftToFind;
  ThoughtBubbleContents _desiredPresent = ThoughtBubbleContents::NONE;

  VELTO_REFLECT(Phase_2, WishingPhase, _queen, _presentDeployPoint, _presents, _presentAppearFX)
};
