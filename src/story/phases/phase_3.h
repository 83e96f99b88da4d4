#pragma once

#include "story/phases/wishing_phase.h"

class InteractiveDragCarrot;
class InteractiveHorsebrush;

// The stable. One horse at a time wishes for a carrot or for its brush, until all of both are used.
class Phase_3 : public WishingPhase {
 public:
  Phase _pPhase() const override { return Phase::PHASE_3; }
  void StartPhase() override;
  void StopPhase() override;
  void OnCameraPhasePositionProgressChanged(Phase phase, int cameraIndex, float phaseRatio) override;

  // After the last activity these two go on describing it.
  bool _pIsHorseATarget() const { return _doHorseA; }
  bool _pDoCarrot() const { return _doCarrot; }
  int _pNumCarrotsUntriggered() const;
  int _pNumBrushesUntriggered() const;
  void OnActivityComplete();

 protected:
  void Update() override;
  // Only a finished activity makes her happy here.
  void UpdateHappiness() override;
  bool UsesReverseBubble() const override { return true; }
  void ShowThoughtBubble() override { ShowWish(Wish()); }

 private:
  static constexpr float HAPPY_TIME = 1;  // seconds
  static constexpr int CARROTS_PER_HORSE = 2;

  ThoughtBubbleContents Wish() const;
  void SelectNextActivity();
  bool ChooseHorseForCarrot();
  bool ChooseHorseForBrush() const;

  std::vector<Handle<InteractiveHorsebrush>> _horsebrushes;
  std::vector<Handle<InteractiveDragCarrot>> _carrots;
  Handle<SceneObject> _horseAHeadTransform;
  Handle<SceneObject> _horseBHeadTransform;

  float _lastPhaseRatio = 0;
  float _happyTimer = 0;
  bool _hasActivity = false;
  bool _doHorseA = false;
  bool _doCarrot = false;
  int _horseACarrotsEaten = 0;  // counted as they are wished for
  int _horseBCarrotsEaten = 0;

  VELTO_REFLECT(Phase_3, WishingPhase, _horsebrushes, _carrots, _horseAHeadTransform, _horseBHeadTransform)
};
