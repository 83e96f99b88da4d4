#pragma once

#include "story/phases/phase_base.h"

// A phase that shows its wish in the thought bubble while the camera is near, and takes it away as the camera leaves.
class WishingPhase : public PhaseBase {
 public:
  void StartPhase() override;
  // Follows the phase's first camera position only.
  void OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) override;

 protected:
  virtual bool UsesReverseBubble() const { return false; }
  // Shows what is wished for now, if anything is.
  virtual void ShowThoughtBubble() = 0;

  void FollowCameraRatio(float phaseRatio);
  void ShowWish(ThoughtBubbleContents wish);
  void HideWish();

  bool _isShowingThoughtBubble = false;

  VELTO_REFLECT(WishingPhase, PhaseBase)
};
